#include "games/texas/room/data/TexasData.h"

#include "hall/gameData/DataManager.h"

namespace gamehall::TexasData {

bool countUpTo(std::string_view counter, int limit)
{
    constexpr std::string_view kRecord = "TexasData";
    Json data = g_DataManager->loadData(kRecord).value_or(Json());
    if (!data.is_object())
        data = Json::object();
    const int count = checkint(field(data, counter));
    if (count >= limit)
        return false;
    data[std::string(counter)] = count + 1;
    g_DataManager->saveData(kRecord, data);
    return true;
}

} // namespace gamehall::TexasData
