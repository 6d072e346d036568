#include "hall/common/animation/CountdownRing.h"

#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Images.h"
#include "hall/common/ui/SectorMesh.h"
#include "hall/common/util/Angles.h"
#include "platform/Platform.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall {
namespace {

enum PropSlot { kStarRotate = 88, kStarTransp = 89, kSparkRotateSolid = 99 };

struct Style {
    double lightY;
    Size light;
    Size spark;
};
constexpr Style kSmallStyle{-24, {170, 209}, {37, 13}};
constexpr Style kLargeStyle{-32, {220, 280}, {50, 17}};

/// By so much the ring's picture is wider than its box.
constexpr double kProgressLen = 8;

constexpr int kSparkFrames = 7;
constexpr double kSparkDuration = 600;
constexpr double kSparkMovesFrom = 10;
constexpr double kSparkTrail = 8;

constexpr Size kStarSize{22, 22};
constexpr double kStarLead = 15;
constexpr AnimTiming kStarSpin{kAnimRepeat, 1500};
constexpr AnimTiming kStarFade{kAnimRepeat, 2000, 500};

/// The angles strictly between two others.
struct Stretch {
    double from;
    double to;

    constexpr bool holds(double angle) const { return angle > from && angle < to; }
};
constexpr Stretch kStarComes[] = {{80, 90}, {180, 190}, {270, 280}};
constexpr Stretch kStarGoes[] = {{130, 140}, {220, 230}, {315, 325}};
constexpr Stretch kStarOpposite{180, 270};
constexpr Stretch kTurnsOrange{135, 180};
constexpr Stretch kTurnsRed{260, kFullTurn};

constexpr Color kGreen{0, 249, 0};
constexpr Color kOrange{255, 172, 0};
constexpr Color kRed{255, 52, 0};
/// The change of a channel in one tick, as a multiple of the angle step.
constexpr double kOrangeRate = 7;
constexpr double kRedRate = 5;

constexpr int kSlowFrameRate = 20;
/// Once so many eighths of the turn are over, an angle below the limit jumps ahead. Latest first.
constexpr struct {
    double eighths;
    double below;
    double becomes;
} kCatchUp[] = {{8, 360, 360}, {7.8, 350, 355}, {7.5, 330, 335}, {7, 315, 320}, {6, 270, 275}, {5, 225, 230},
    {4, 180, 185}, {3, 135, 140}, {2, 90, 95}, {1, 45, 50}};

double wallClockSeconds()
{
    return static_cast<double>(platform::current().clock().unixTime());
}

std::vector<ImageSource> numberedFrames(const std::string& stem, int count)
{
    std::vector<ImageSource> frames;
    for (int frame = 1; frame <= count; ++frame)
        frames.emplace_back(fmt::format("{}_{:04}.png", stem, frame));
    return frames;
}

int stepChannel(int value, double change, int low, int high)
{
    return static_cast<int>(std::clamp<double>(std::floor(value + change), low, high));
}

} // namespace

CountdownRing::CountdownRing(const Variant& variant)
    : m_variant(variant)
{
}

void CountdownRing::dtor()
{
    release();
    Object::dtor();
}

std::string CountdownRing::picture(std::string_view name) const
{
    return fmt::format("{}{}", m_variant.folder, name);
}

void CountdownRing::load()
{
    release();
    if (isDestroyed())
        return;
    m_light = own<Images>(numberedFrames(picture("background"), kLightFrames));
    m_light->setName("waitingAnim_light");
    m_root = own<Node>();
    m_root->setName("waitingAnim_root");

    m_progress = m_root->add<SectorMesh>(picture("progress_img.png"));
    m_sparkView = m_root->add<Node>();
    m_spark = m_sparkView->add<Image>(picture("spark_0001.png"));
    m_spark->setAlign(kAlignTop);
    m_front = m_root->add<Image>(picture("front.png"));
    m_star = m_root->add<Image>(picture("star.png"));
    m_star->setSize(kStarSize);

    for (DrawingBase* node :
        std::initializer_list<DrawingBase*>{m_light, m_root, m_sparkView, m_front, m_star}) {
        node->setAlign(kAlignCenter);
        node->setVisible(false);
    }
}

Node* CountdownRing::begin(DrawingBase& parentView, const Turn& turn)
{
    if (m_isPlaying)
        stop();
    if (!isLoaded())
        load();
    // The stop callback has run, which may have ended the ring or the view.
    if (isDestroyed() || parentView.isDestroyed())
        return nullptr;
    m_turn = turn;
    m_startProgressTime = wallClockSeconds() - turn.start;
    initRes(parentView);
    onTimerOut();
    return m_root;
}

void CountdownRing::initRes(DrawingBase& parentView)
{
    const Style& style = m_turn.lightIndex == kLargeSpark ? kLargeStyle : kSmallStyle;
    m_root->setPos(m_turn.position);
    for (DrawingBase* node : std::initializer_list<DrawingBase*>{m_root, m_sparkView, m_front})
        node->setSize(m_turn.size);
    m_progress->setPos(-kProgressLen / 2, -kProgressLen / 2);
    m_spark->setSize(style.spark);
    m_spark->setPos(0, -style.spark.height / 2);
    m_light->setSize(style.light);
    m_light->setPos(0, style.lightY);
    parentView.addChild(m_root);
    parentView.addChild(m_light);
}

void CountdownRing::onTimerOut()
{
    m_isPlaying = true;
    m_root->setVisible(true);
    m_star->addPropRotate(kStarRotate, kStarSpin, 0, kFullTurn, {kCenterDrawing});
    playSpark();

    m_angle = 0;
    m_color = kGreen;
    m_progress->show(0, 0);
    m_lastTime = System::getTickTime();
    const bool fixedSteps = m_variant.stepInterval > 0;
    if (m_turn.progressDuration > 0)
        m_angleStep = kFullTurn * (fixedSteps ? m_variant.stepInterval : 1000) / m_turn.progressDuration;
    else
        m_angle = kFullTurn;

    const auto tick = handler(this, &CountdownRing::progressAnimCallBack);
    if (fixedSteps)
        m_progressAnim.repeat(m_variant.stepInterval, tick);
    else
        m_progressAnim.everyFrame(tick);
}

void CountdownRing::playSpark()
{
    m_spark->playAnimation({.frames = numberedFrames(picture("spark"), kSparkFrames),
        .time = kSparkDuration,
        .repeatCount = m_variant.sparkCycles ? 0 : 1});
}

void CountdownRing::progressAnimCallBack()
{
    if (!isLoaded()) {
        release();
        return;
    }
    const int64_t now = System::getTickTime();
    const double seconds = static_cast<double>(now - std::exchange(m_lastTime, now)) / 1000;
    m_angle += m_variant.stepInterval > 0 ? m_angleStep : m_angleStep * seconds;
    if (System::getFrameRate() <= kSlowFrameRate)
        catchUp();

    if (m_angle >= kFullTurn) {
        m_angle = 0;
        m_color = kGreen;
        m_progressAnim.stop();
        m_timeOutCallBack();
        // The callback may have stopped the ring itself, or started the next turn.
        if (m_isPlaying && !m_progressAnim.isRunning())
            stop();
        return;
    }

    m_sparkView->removeProp(kSparkRotateSolid);
    m_sparkView->setVisible(true);
    if (m_angle > kSparkMovesFrom)
        m_sparkView->addPropRotateSolid(kSparkRotateSolid, m_angle - kSparkTrail, {kCenterDrawing});
    placeStar();
    playStar();
    stepColor();
    m_progress->show(m_angle, m_turn.size.width + kProgressLen);
}

void CountdownRing::catchUp()
{
    const double gone = wallClockSeconds() - m_startProgressTime;
    for (const auto& [eighths, below, becomes] : kCatchUp) {
        if (gone < eighths * m_turn.time / 8)
            continue;
        if (m_angle < below)
            m_angle = becomes;
        return;
    }
}

void CountdownRing::placeStar()
{
    if (!m_isPlayStar)
        return;
    const double radius = m_turn.size.width / 2 * (kStarOpposite.holds(m_angle) ? -1 : 1);
    m_star->setPos(Point{sinDegrees(m_angle + kStarLead), cosDegrees(m_angle + kStarLead)} * radius);
    m_star->setVisible(true);
}

void CountdownRing::playStar()
{
    const auto reached = [this](const Stretch& stretch) { return stretch.holds(m_angle); };
    if (!m_isPlayStar && std::ranges::any_of(kStarComes, reached)) {
        m_isPlayStar = true;
        m_star->addPropTransparency(kStarTransp, kStarFade, 1, 0);
    } else if (m_isPlayStar && std::ranges::any_of(kStarGoes, reached)) {
        m_isPlayStar = false;
        m_star->setVisible(false);
        m_star->removeProp(kStarTransp);
    }
}

void CountdownRing::stepColor()
{
    if (kTurnsOrange.holds(m_angle)) {
        m_color.r = stepChannel(m_color.r, kOrangeRate * m_angleStep, kGreen.r, kOrange.r);
        if (m_color.r == kOrange.r)
            m_color.g = stepChannel(m_color.g, -kOrangeRate * m_angleStep, kOrange.g, kGreen.g);
    } else if (kTurnsRed.holds(m_angle)) {
        if (m_variant.endsRed)
            m_color.r = kRed.r;
        m_color.g = stepChannel(m_color.g, -kRedRate * m_angleStep, kRed.g, kGreen.g);
    }
    m_progress->setColor(m_color);
}

void CountdownRing::stop()
{
    m_isPlaying = false;
    m_isPlayStar = false;
    m_progressAnim.stop();
    stopSetup1st();
    if (isLoaded()) {
        m_light->setVisible(false);
        m_root->setVisible(false);
        m_spark->stopAnimation();
        m_sparkView->removeProp(kSparkRotateSolid);
        m_star->setVisible(false);
        m_star->removeProp(kStarRotate);
        m_star->removeProp(kStarTransp);
    }
    m_onStop();
}

void CountdownRing::release()
{
    stop();
    gamehall::destroy(m_light);
    gamehall::destroy(m_root);
}

void CountdownRing::onTimer()
{
    if (isLoaded())
        release();
}

void CountdownRing::onLightStop()
{
    if (isLoaded()) {
        m_light->setVisible(false);
        m_front->setVisible(false);
    }
    stopSetup1st();
}

} // namespace gamehall
