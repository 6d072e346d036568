#include "hall/common/dialog/LoadingNotice.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/language/Language.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/ui/OverlayLevel.h"

#include <algorithm>

namespace gamehall {
namespace {

struct CommandText {
    int32_t cmd;
    /// The key of the text in the edition's texts; empty for the default text.
    std::string_view textKey;
    int32_t closedBy;
};

constexpr CommandText kCommandTexts[] = {
    {PHPCMD::PHP_CORE_LOGIN.id(), {}, PHPCMD::GET_HALL_CONFIG.id()},
    {PHPCMD::EXCHANGE_LIST.id(), "exchange_loading", PHPCMD::EXCHANGE_LIST.id()},
};

std::string textOf(const CommandText& row)
{
    return g_Language->get(row.textKey.empty() ? "loading_default" : row.textKey);
}

constexpr double kFontSize = 40;
/// From the spinner's centre to that of the screen, and at least to the start of the text.
constexpr double kSpinnerOffset = 170;
constexpr double kSpinnerClearance = 52;
constexpr double kTurnTime = 1000;
/// How long the notice waits for the next dialog, which a reply's listeners bring up at once or never.
constexpr double kHandOverTime = 1;

constinit Global<Ref<LoadingNotice>> s_current;

} // namespace

LoadingNotice* LoadingNotice::current()
{
    return makeGlobal(s_current);
}

void LoadingNotice::showFor(Object& dialog, std::optional<int32_t> cmd)
{
    const auto* row = std::ranges::find(kCommandTexts, cmd, &CommandText::cmd);
    const bool listed = row != std::end(kCommandTexts);

    Ref<LoadingNotice>& notice = makeGlobal(s_current);
    if (!notice)
        notice = create<LoadingNotice>(listed ? std::optional(row->closedBy) : std::nullopt);
    if (listed)
        notice->changeLoadingText(textOf(*row));
    notice->m_handOver.stop();
    dialog.whenDestroyed(*notice, [shown = notice.get(), cmd] { shown->onDialogEnd(cmd); });
}

void LoadingNotice::spin(DrawingBase& ring)
{
    ring.runAction(RotateTo::create({.rotate = 360, .time = kTurnTime, .animType = kAnimRepeat}));
}

LoadingNotice::LoadingNotice(std::optional<int32_t> closedBy)
    : m_closedBy(closedBy)
{
    setName("__RunningTuk__");
    setAlign(kAlignCenter);
    setLevel(kOverlayLevel);
    addToRoot();

    m_text = add<Text>("", TextOptions{.fontSize = kFontSize, .color = Color{255, 255, 255}});
    m_spinner = add<Image>("hall/common/loadingDialog/nloading1.png");
    auto* ring = m_spinner->add<Image>("hall/common/loadingDialog/nloading.png");
    for (DrawingBase* part : std::initializer_list<DrawingBase*>{m_text, m_spinner, ring})
        part->setAlign(kAlignCenter);
    spin(*ring);
    changeLoadingText(g_Language->get("loading_default"));
}

void LoadingNotice::changeLoadingText(std::string text)
{
    m_text->setTextToFit(std::move(text));
    m_spinner->setPos(-std::max(kSpinnerOffset, m_text->getSize().width / 2 + kSpinnerClearance), 0);
}

void LoadingNotice::onDialogEnd(std::optional<int32_t> cmd)
{
    if (!m_closedBy || m_closedBy == cmd)
        return destroy();
    setPos(0, 0);
    m_handOver.once(kHandOverTime, handler(this, &LoadingNotice::destroy));
}

} // namespace gamehall
