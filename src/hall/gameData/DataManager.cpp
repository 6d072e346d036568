#include "hall/gameData/DataManager.h"

#include "VeskEngine/core/Dict.h"
#include "hall/gameData/UserInfo.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr std::string_view kDefaultKey = "TovagonData";
constexpr size_t kMaxRoomLevels = 5;

Dict loadUserRecord(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("fileName is error");
    Dict record(fmt::format("{}{}", g_UserInfo->getMid(), name));
    record.load();
    return record;
}

} // namespace

void DataManager::saveData(std::string_view name, const Json& data)
{
    saveDataByKey(name, kDefaultKey, data);
}

void DataManager::saveDataByKey(std::string_view name, std::string_view key, const Json& data)
{
    // Loaded first, so that its other keys survive.
    Dict record = loadUserRecord(name);
    if (!data.is_structured())
        throw std::invalid_argument("data is not table");
    record.setString(key, toJsonText(data));
    record.save();
}

std::optional<Json> DataManager::loadData(std::string_view name) const
{
    return loadDataByKey(name, kDefaultKey);
}

std::optional<Json> DataManager::loadDataByKey(std::string_view name, std::string_view key) const
{
    auto data = parseJson(loadUserRecord(name).getString(key));
    if (data && !data->is_structured())
        data.reset();
    return data;
}

void DataManager::setUpdateInfo(const Json& update)
{
    mUpdateInfo = {.force = checkint(field(update, "force")) == 1};
}

void DataManager::setGameRecordData(int gameId, const Json& record)
{
    Json& kept = mGameRecordData[gameId] = record.is_object() ? record : Json::object();
    kept["gameId"] = gameId;
}

const Json* DataManager::getGameRecordData(int gameId) const
{
    const auto record = mGameRecordData.find(gameId);
    return record != mGameRecordData.end() ? &record->second : nullptr;
}

const std::vector<RoomLevel>& DataManager::setRoomList(const Json& reply)
{
    mRoomList = readRoomLevels(reply);
    mRoomList.resize(std::min(mRoomList.size(), kMaxRoomLevels));
    std::ranges::stable_sort(mRoomList, {}, &RoomLevel::base_chip);
    return mRoomList;
}

} // namespace gamehall
