#include "Rivulon/ProjectConfig.h"

#include "platform/Platform.h"

namespace gamehall {

void ProjectConfig::sync(const Json& values)
{
    const auto text = [&](std::string_view key) { return optstring(field(values, key)); };
    if (const auto name = text("verType"); name == kVerOnline || name == kVerPrePublish || name == kVerTest)
        verType = *name;
    if (const Json& value = field(values, "simulate"); !value.is_null())
        simulate = value == true;
    appid = optint(field(values, "appid")).value_or(appid);
    if (const Json& value = field(values, "DEBUG"); !value.is_null())
        DEBUG = checkint(value);
    versionCode = text("versionCode").value_or(versionCode);
    versionName = text("versionName").value_or(versionName);
    if (guidTest)
        guidTest = text("guidTest").value_or(*guidTest);
}

Json ProjectConfig::toJson() const
{
    return {{"verType", verType}, {"simulate", simulate}, {"appid", appid}, {"DEBUG", DEBUG},
        {"versionCode", versionCode}, {"versionName", versionName}};
}

void loadProjectConfig(const ProjectConfig& build)
{
    makeGlobal(g_BuildConfig) = build;
    makeGlobal(g_ProjectConfig) = build;
}

void reloadProjectConfig()
{
    *g_ProjectConfig = *g_BuildConfig;
    // The version record that an update of the hall brings along.
    const Json updated = platform::current().files().readJsonAsset("config.json").value_or(Json());
    if (checkint(field(updated, "versionCode")) > checkint(g_BuildConfig->versionCode))
        g_ProjectConfig->sync(
            {{"versionCode", field(updated, "versionCode")}, {"versionName", field(updated, "versionName")}});
}

void loadGameSetting()
{
    platform::RecordStore& records = platform::current().records();
    records.load(kGameSettingRecord);
    const auto saved = parseJson(records[kGameSettingRecord].getString(kGameSettingKey).value_or(""));
    if (!saved || !saved->is_object())
        return;
    ProjectConfig& config = *g_ProjectConfig;
    config.srcVerType__ = config.verType;
    config.DEBUG__ = config.DEBUG;
    config.sync(*saved);
}

} // namespace gamehall
