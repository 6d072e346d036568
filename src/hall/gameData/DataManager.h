#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/gameData/DeviceInfo.h"
#include "hall/gameData/RoomLevel.h"
#include "hall/main/HallData.h"
#include "hall/socket/SocketTimeoutConfig.h"
#include "wire/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gamehall {

struct BankruptConfig;
struct GameAccountConfig;

/// What the login reply says about a newer version of the application.
struct UpdateInfo {
    bool force = false;
};

/// Holds what the hall has learnt from the host and the server, and keeps each user's saved data.
class DataManager {
public:
    /// Saved data belongs to the user of the moment, who is user 0 before the login. An empty name, or data
    /// that is neither an object nor a list, is a programming error.
    void saveData(std::string_view name, const Json& data);
    void saveDataByKey(std::string_view name, std::string_view key, const Json& data);
    std::optional<Json> loadData(std::string_view name) const;
    std::optional<Json> loadDataByKey(std::string_view name, std::string_view key) const;

    DeviceInfo& getDeviceInfo() { return mDeviceInfo; }
    HallData& getHallData() { return mHallData; }
    SocketTimeoutConfig& getSocketTimeoutConfig() { return mSocketTimeoutConfig; }
    void resetSocketTimeoutConfig() { mSocketTimeoutConfig = {}; }

    /// Takes the member "update" of the login reply.
    void setUpdateInfo(const Json& update);
    const UpdateInfo& getUpdateInfo() const { return mUpdateInfo; }

    /// The market's product list, as the server sent it.
    void setProductInfo(const Json& products) { mProductInfo = checktable(products); }
    const Json& getProductInfo() const { return mProductInfo; }

    void setBankruptData(std::shared_ptr<const BankruptConfig> config)
    {
        mBankruptConfig = std::move(config);
    }
    const BankruptConfig* getBankruptData() const { return mBankruptConfig.get(); }

    void setGameAccountConfig(std::shared_ptr<const GameAccountConfig> config)
    {
        mGameAccountConfig = std::move(config);
    }
    const GameAccountConfig* getGameAccountConfig() const { return mGameAccountConfig.get(); }

    void setGameRecordData(int gameId, const Json& record);
    const Json* getGameRecordData(int gameId) const;

    /// Keeps the first five levels of a level-list reply, cheapest first.
    const std::vector<RoomLevel>& setRoomList(const Json& reply);
    const std::vector<RoomLevel>& getRoomList() const { return mRoomList; }

private:
    DeviceInfo mDeviceInfo;
    HallData mHallData;
    SocketTimeoutConfig mSocketTimeoutConfig;
    UpdateInfo mUpdateInfo;
    Json mProductInfo = Json::object();
    std::shared_ptr<const BankruptConfig> mBankruptConfig;
    std::shared_ptr<const GameAccountConfig> mGameAccountConfig;
    std::map<int, Json> mGameRecordData;
    std::vector<RoomLevel> mRoomList;
};

inline constinit Global<DataManager> g_DataManager;

} // namespace gamehall
