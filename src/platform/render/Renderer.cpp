#include "platform/render/Renderer.h"

#include "platform/render/Animator.h"
#include "platform/render/Damage.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/GlBackend.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Program.h"
#include "platform/render/Scene.h"
#include "platform/render/TouchRouter.h"
#include "platform/render/Window.h"
#include "platform/text/TextEngine.h"

#include <utility>

namespace gamehall::platform {
namespace {

/// They have no sources: the standard program draws them, from the arrays that each one lists.
std::vector<ProgramDefinition> ownPrograms()
{
    const ProgramParameter position{"a_position", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE2};
    const ProgramParameter index{"index", PROGRAM_DATA_TYPE_INDEX, PROGRAM_INDEX_SIZE};
    const ProgramParameter color{"a_color", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE4};
    const ProgramParameter texture{"texture0", PROGRAM_DATA_TYPE_TEXTURE, PROGRAM_TEXTURE_SIZE};
    const ProgramParameter coordinate{"a_tex_coord", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE2};
    return {
        {.name = "image2d"},
        {.name = "renderable1", .parameters = {position, index}},
        {.name = "renderable2", .parameters = {position, index, color}},
        {.name = "renderable3", .parameters = {position, index, texture, coordinate}},
        {.name = "renderable4", .parameters = {position, index, color, texture, coordinate}},
    };
}

/// A frame that drew again no more than about a tenth of a 1280x720 screen, such as a table at rest, has time
/// to upload a picture or two decoded ahead, a megabyte taking about a millisecond on the software
/// rasteriser.
constexpr int64_t kMostPixelsBesideUploads = 100'000;
constexpr int64_t kMostBytesUploadedAhead = int64_t{1} << 20;

bool isRecording(const DrawItem& item)
{
    return item.texture && item.texture->recording;
}

} // namespace

struct Renderer::Parts {
    explicit Parts(Options options)
        : screen(options.screen)
        , window(options.window)
        , pictures(std::move(options.findPicture),
              window ? PictureStore::Decoding::WhenLoaded : PictureStore::Decoding::WhenDrawn)
    {
        damage.add(Placement::screen(screen).clip);
        // Compiling the programs takes a while, which the thread that opens the window can spend instead.
        if (window)
            window->prepare([this] { makeBackend(*window); });
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts()
    {
        if (window)
            window->waitForOpening();
    }

    void makeBackend(Window& context)
    {
        backend.emplace(context, static_cast<int>(screen.width), static_cast<int>(screen.height));
    }
    /// Once the window is open: the thread that opens it may be making the backend until then.
    const GlBackend* openBackend() const
    {
        return backend && (!window || window->isOpen()) ? &*backend : nullptr;
    }
    GlBackend& readyBackend();
    GlBackend& drawDamage();

    Size screen;
    Window* window;
    HandlePools handles;
    Scene scene;
    PictureStore pictures;
    TextEngine texts;
    Animator animator{[this] { scene.invalidate(); }};
    TouchRouter touches{scene.root(), screen};
    std::map<std::string, std::shared_ptr<const ProgramDefinition>> programs;
    std::function<void()> beforeReading;

    DrawList list;
    /// Kept for its capacity.
    DrawList nextList;
    Damage damage;
    /// What was drawn again since the window last showed the frame.
    Damage unshown;
    int64_t framesDrawn = 0;
    int64_t damagedPixels = 0;
    Box damagedBounds;
    bool windowIsStale = true;
    /// The list shows a picture recorded of the screen that is yet to be made.
    bool recordingsPending = false;
    /// The sizes of the textures yet to be made ahead, the next last.
    std::vector<std::pair<int, int>> roomsAhead;

    std::optional<Window> offscreenWindow;
    std::optional<GlBackend> backend;
};

GlBackend& Renderer::Parts::readyBackend()
{
    if (!window && !offscreenWindow)
        offscreenWindow.emplace(Window::Options{.width = 1, .height = 1, .offscreen = true});
    Window& context = window ? *window : *offscreenWindow;
    context.finishOpening();
    if (!backend)
        makeBackend(context);
    return *backend;
}

GlBackend& Renderer::Parts::drawDamage()
{
    readyBackend();
    if (!damage.boxes().empty()) {
        damagedPixels = 0;
        damagedBounds = damage.boxes().front();
        for (const Box& box : damage.boxes()) {
            damagedPixels += box.area();
            damagedBounds = damagedBounds.united(box);
        }
        backend->draw(list, damage.boxes());
        for (const Box& box : damage.boxes())
            unshown.add(box);
        damage.clear();
    }
    return *backend;
}

Renderer::Renderer(Options options)
    : m_parts(std::make_unique<Parts>(std::move(options)))
{
    for (ProgramDefinition& program : ownPrograms())
        addProgram(std::move(program));
}

Renderer::~Renderer() = default;

Size Renderer::screenSize() const
{
    return m_parts->screen;
}

void Renderer::advance(double milliseconds)
{
    m_parts->animator.advance(milliseconds);
}

void Renderer::touch(const TouchInput& input)
{
    prepareForReading();
    m_parts->touches.route(input);
}

bool Renderer::update()
{
    prepareForReading();
    Parts& parts = *m_parts;
    parts.pictures.forgetFoundFiles();
    if (!parts.scene.takeChange())
        return false;
    DrawListBuilder(parts.nextList, parts.screen).addTree(parts.scene.root());
    // The old list still holds its textures here, so no new one can have taken the address of one of them.
    const bool differs = parts.damage.addDifference(parts.list, parts.nextList, [&](const Texture& texture) {
        const GlBackend* backend = parts.openBackend();
        return backend && backend->hasOpaque(texture);
    });
    std::swap(parts.list, parts.nextList);
    parts.nextList.clear();
    parts.recordingsPending = std::ranges::any_of(parts.list.items, isRecording);
    if (!differs)
        return false;

    ++parts.framesDrawn;
    // Whether or not the last list was drawn, what it set aside is no longer in the way of this one. With no
    // window, nothing is drawn that the decodings could be in the way of.
    parts.pictures.frameDrawn();
    if (parts.window)
        parts.pictures.decodeDrawnFirst(parts.list);
    // At every frame that changed, so that what a screen that has been left held goes as soon as the next one
    // is up, however few frames it takes to get there.
    parts.pictures.trim(parts.backend && parts.openBackend() ? &parts.backend->freeingThread() : nullptr);
    parts.windowIsStale = true;
    return true;
}

void Renderer::present()
{
    Parts& parts = *m_parts;
    if (!parts.window)
        return;
    update();
    const bool exposed = parts.window->takeExposure();
    // A frame that draws little has time for a step towards a picture recorded of the screen, which is drawn
    // as its items meanwhile. The step comes first: the drawing after it has the driver let go of the
    // pictures that the recording was drawn from, which it would keep otherwise until the next.
    int64_t pixels = 0;
    for (const Box& box : parts.damage.boxes())
        pixels += box.area();
    if (parts.recordingsPending && !exposed && pixels <= kMostPixelsBesideUploads) {
        parts.recordingsPending = parts.readyBackend().makeRecordingAhead(parts.list);
    } else if (!parts.roomsAhead.empty() && !exposed && pixels <= kMostPixelsBesideUploads) {
        const auto [width, height] = parts.roomsAhead.back();
        parts.roomsAhead.pop_back();
        parts.readyBackend().makeRoomAhead(width, height);
    }
    if (exposed || parts.windowIsStale) {
        GlBackend& backend = parts.drawDamage();
        backend.present(parts.list, parts.unshown.boxes(), exposed);
        parts.unshown.clear();
        // A frame that drew little has time for the pictures decoded ahead of the next moments, so that the
        // frame that first shows them has not to upload them too.
        if (parts.damagedPixels <= kMostPixelsBesideUploads)
            backend.uploadAhead(parts.pictures.decodedAhead(kMostBytesUploadedAhead));
    }
    parts.windowIsStale = false;
    parts.pictures.frameDrawn();
}

void Renderer::makeRoomsAhead(std::vector<std::pair<int, int>> sizes)
{
    // Without a window, what is drawn is seldom drawn again.
    if (!m_parts->window)
        return;
    std::ranges::reverse(sizes);
    m_parts->roomsAhead = std::move(sizes);
}

Bitmap Renderer::readPixels()
{
    update();
    GlBackend& backend = m_parts->drawDamage();
    // The same pixels, but the pictures that the recordings take the place of go.
    while (backend.makeRecordingAhead(m_parts->list)) {}
    m_parts->recordingsPending = false;
    Bitmap pixels = backend.readPixels(m_parts->list);
    m_parts->pictures.frameDrawn();
    return pixels;
}

bool Renderer::saveScreenshot(const std::filesystem::path& file)
{
    return readPixels().savePng(file);
}

void Renderer::closeOffscreenContext()
{
    Parts& parts = *m_parts;
    if (parts.window || !parts.backend || !parts.backend->handTexturesBack())
        return;
    parts.backend.reset();
    // The next back end draws its first frame whole.
    parts.offscreenWindow.reset();
}

std::vector<VisibleText> Renderer::visibleTexts()
{
    prepareForReading();
    std::vector<VisibleText> texts;
    DrawList list;
    DrawListBuilder(list, m_parts->screen, &texts).addTree(m_parts->scene.root());
    return texts;
}

RenderStats Renderer::stats() const
{
    const Parts& parts = *m_parts;
    const GlBackend* backend = parts.openBackend();
    return {
        .drawings = parts.handles.drawings.live,
        .resources = parts.handles.resources.live,
        .anims = parts.handles.anims.live,
        .props = parts.handles.props.live,
        .framesDrawn = parts.framesDrawn,
        .missingPictures = static_cast<int>(parts.pictures.missingNames().size()),
        .textureBytes = backend ? backend->textureBytes() : 0,
        .textureSwitches = backend ? backend->textureSwitches() : 0,
        .damagedPixels = parts.damagedPixels,
        .damagedBounds = parts.damagedBounds,
        .drawsInWindow = backend && backend->drawsInWindow(),
    };
}

Picture Renderer::capture(const SceneNode& node, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a capture needs a size");
    prepareForReading();
    const Rect extent{0, 0, static_cast<double>(width), static_cast<double>(height)};
    auto recording = std::make_shared<DrawList>();
    DrawListBuilder(*recording, extent.size()).addFillingScreen(node);
    auto texture =
        std::make_shared<Texture>(Texture{.width = width, .height = height, .recording = recording});
    return {.texture = std::move(texture), .extent = extent, .frame = extent};
}

void Renderer::setBeforeReading(std::function<void()> prepare)
{
    m_parts->beforeReading = std::move(prepare);
}

void Renderer::prepareForReading()
{
    if (m_parts->beforeReading)
        m_parts->beforeReading();
}

void Renderer::addProgram(ProgramDefinition program)
{
    auto shared = std::make_shared<const ProgramDefinition>(std::move(program));
    m_parts->programs[shared->name] = shared;
}

bool Renderer::hasProgram(const std::string& name) const
{
    return m_parts->programs.contains(name);
}

std::shared_ptr<const ProgramDefinition> Renderer::findProgram(const std::string& name) const
{
    const auto found = m_parts->programs.find(name);
    return found == m_parts->programs.end() ? nullptr : found->second;
}

Scene& Renderer::scene()
{
    return m_parts->scene;
}

Animator& Renderer::animator()
{
    return m_parts->animator;
}

PictureStore& Renderer::pictures()
{
    return m_parts->pictures;
}

TextEngine& Renderer::texts()
{
    return m_parts->texts;
}

HandlePools& Renderer::handles()
{
    return m_parts->handles;
}

} // namespace gamehall::platform
