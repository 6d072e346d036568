#include "hall/appinfo/AppInfoScene.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/ChannelConfig.h"
#include "hall/common/ui/Message.h"
#include "hall/gameData/DataManager.h"
#include "hall/global/GlobalManager.h"

#include <stdexcept>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr double kFontSize = 32;
constexpr Point kFirstLine{20, 60};
constexpr double kLinePitch = 52;
constexpr Point kFirstButton{950, 50};
constexpr double kButtonPitch = 150;
constexpr Size kButtonSize{200, 100};
constexpr double kMaxLineWidth = kFirstButton.x - 2 * kFirstLine.x;
constexpr std::pair<int, std::string_view> kGameLabels[] = {{ModleConfig::DDZ, "斗地主  "},
    {ModleConfig::Chess, "象棋    "}, {ModleConfig::SCMJ, "四川麻将"}, {ModleConfig::Texas, "德州    "}};

std::string_view environmentLabel(std::string_view verType)
{
    if (verType == kVerOnline)
        return "线上正式";
    return verType == kVerPrePublish ? "预发布" : "内网测试";
}

std::optional<std::string> debugLine(const ProjectConfig& project)
{
    const std::string built = project.DEBUG__ ? std::to_string(*project.DEBUG__) : "nil";
    switch (project.DEBUG) {
    case 0:
        return "DEBUG: 0 该包已经关闭debug";
    case 1:
        return fmt::format("DEBUG: 1 输出日志 (正式包应为0,原始DEBUG 为 {})", built);
    case kDebugLevelLogFile:
        return fmt::format("DEBUG: 2 输出并保存日志文件(正式包应为0,原始DEBUG为 {})", built);
    default:
        return std::nullopt;
    }
}

std::string environmentLine(const ProjectConfig& project)
{
    const std::string_view current = environmentLabel(project.verType);
    if (!project.srcVerType__)
        return fmt::format("网络类型: {}", current);
    return fmt::format(
        "当前网络类型: {} (原始网络类型 {} )", current, environmentLabel(*project.srcVerType__));
}

std::vector<std::string> loadMsg()
{
    const ProjectConfig& project = *g_ProjectConfig;
    const DeviceInfo& device = g_DataManager->getDeviceInfo();
    const std::string_view channel = g_ChannelConfig->current().name;

    std::vector<std::string> lines;
    lines.push_back(
        fmt::format("appid: {} ({})", project.appid, channel.empty() ? "您没有配置名称" : channel));
    if (const auto debug = debugLine(project))
        lines.push_back(*debug);
    lines.push_back(environmentLine(project));
    lines.push_back(fmt::format("客户端版本名称: {} 版本号 {}", project.versionName, project.versionCode));
    lines.push_back(fmt::format("versionCode: {}", device.versionCode));
    lines.push_back(fmt::format("versionName: {}", device.versionName));
    lines.push_back(fmt::format("是否开启测试账号: {} (正式包应该为nil)", project.guidTest.value_or("nil")));
    lines.push_back(fmt::format("游戏包名: {}", device.productName));
    for (const auto& [gameId, label] : kGameLabels) {
        if (const GameVersion* game =
                g_GlobalManager ? g_GlobalManager->getModuleManager()->getConfigByModuleId(gameId) : nullptr)
            lines.push_back(fmt::format(
                "{} 游戏版本: {} updateVersionCode {}", label, game->version, game->updateVersionCode));
    }
    return lines;
}

std::vector<Json> makeChoices(const ProjectConfig& project)
{
    std::vector<Json> choices = {
        {{"text", "切换成正式地址"}, {"verType", kVerOnline}},
        {{"text", "切换成预发布地址"}, {"verType", kVerPrePublish}},
        {{"text", "切换成测试地址"}, {"verType", kVerTest}},
    };
    // The last button steps through the debug levels in a ring.
    constexpr std::string_view kDebugLabels[] = {"开启DEBUG", "开启并保存DEBUG", "关闭DEBUG"};
    const int levels = std::ssize(kDebugLabels);
    if (const int level = project.DEBUG; level >= 0 && level < levels)
        choices.push_back(
            {{"text", kDebugLabels[level]}, {"DEBUG", (level + 1) % levels}, {"verType", project.verType}});
    return choices;
}

Node* createItem(const std::string& label)
{
    constexpr double kBorder = 25;
    constexpr double kLabelSize = 22;
    constexpr double kLabelMargin = 16;

    auto* item = create<Node>();
    item->setSize(kButtonSize);
    const auto addFace = [&](const char* file) {
        auto* face = item->add<Image>(file, ImageOptions{.grid = Insets{kBorder, kBorder, kBorder, kBorder}});
        face->setSize(kButtonSize);
        return face;
    };
    addFace("hall/common/button/btn_orange.png");
    Image* light = addFace("hall/common/button/btn_orange_light.png");
    light->setName("light");
    light->setVisible(false);

    auto* text = item->add<Text>("", TextOptions{.color = kWhite});
    setFittedText(*text, label, kLabelSize, kButtonSize.width - 2 * kLabelMargin);
    text->setAlign(kAlignCenter);
    return item;
}

void saveAndRestart(const Json& choice)
{
    Dict record(kGameSettingRecord);
    record.setString(kGameSettingKey, toJsonText(choice));
    record.save();
    scheduler().performWithDelayGlobal([] { throw std::runtime_error("切换地址需要重新启动游戏"); }, 1);
}

} // namespace

AppInfoScene::AppInfoScene()
    : m_choices(makeChoices(*g_ProjectConfig))
{
    add<Image>("hall/bg/801_.png")->setFillParent(true, true);
    auto* title = add<Text>("当前App信息", TextOptions{.fontSize = kFontSize, .color = kWhite});
    title->setAlign(kAlignTop);
    title->setPos(0, 10);

    double y = kFirstLine.y;
    for (const std::string& line : loadMsg()) {
        auto* text = add<Text>("", TextOptions{.color = kWhite});
        setFittedText(*text, line, kFontSize, kMaxLineWidth);
        text->setPos(kFirstLine.x, y);
        y += kLinePitch;
    }
    addButtons();
}

void AppInfoScene::addButtons()
{
    std::vector<Node*> buttons;
    double y = kFirstButton.y;
    for (const Json& choice : m_choices) {
        Node* button = createItem(checkstring(field(choice, "text")));
        button->addTo(this)->setPos(kFirstButton.x, y);
        buttons.push_back(button);
        y += kButtonPitch;
    }
    // Pushed, so that the screen below gets its focus back.
    g_KeyManager->pushEntry(
        g_KeyManager->autoBind(buttons, this, &AppInfoScene::onKeyHandlerEvent, kVertical));
}

void AppInfoScene::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.event == KOnEnter)
        saveAndRestart(m_choices.at(param.index() - 1));
    else if (auto* button = param.view<Node>(); button && param.event != KNone)
        button->find("light")->setVisible(param.event == KOnFocus);
}

KeyAnswer AppInfoScene::onKeyDown(int key, int /*action*/)
{
    if (key != kBackKey)
        return KeyAnswer::HandOn;
    g_Director->popScene();
    return KeyAnswer::Consumed;
}

} // namespace gamehall
