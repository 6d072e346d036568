#include "hall/exchange/ExchangeReplies.h"

#include "hall/feature/GoodsList.h"
#include "hall/gameData/PropInfo.h"
#include "wire/WholeNumber.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr size_t kRecordsPerPage = 6;

} // namespace

bool isExchangeCurrency(int ptype)
{
    return ptype == PropInfo::PhoneTicket || ptype == PropInfo::Diamond || ptype == PropInfo::DiamondNew;
}

std::optional<std::vector<ExchangeGoods>> readExchangeGoods(const Json& info)
{
    return readGoodsList<ExchangeGoods>(info, [](const Json& item) -> std::optional<ExchangeGoods> {
        const std::optional<int> id = optwhole<int>(field(item, "id"));
        const std::optional<int64_t> cost = optwhole<int64_t>(field(item, "cost"));
        ExchangeGoods offer{.id = id.value_or(0),
            .name = checkstring(field(item, "name")),
            .cost = cost.value_or(-1),
            .ptype = checkint(field(item, "ptype")),
            .needsPhone = checkint(field(item, "phone")) == 1};
        if (offer.id <= 0 || offer.cost < 0 || offer.name.empty())
            return std::nullopt;
        return offer;
    });
}

std::optional<ExchangeRecordPage> readExchangeRecords(const Json& info)
{
    const Json& list = field(info, "records");
    if (!list.is_array())
        return std::nullopt;
    ExchangeRecordPage page{.page = std::max(checkint(field(info, "page")), 1),
        .pages = std::max(checkint(field(info, "pages")), 1)};
    page.page = std::min(page.page, page.pages);
    for (const Json& item : list) {
        const std::optional<int64_t> cost = optwhole<int64_t>(field(item, "cost"));
        const Json& status = field(item, "status");
        const std::optional<int> state = optwhole<int>(status);
        ExchangeRecord record{.time = checkstring(field(item, "time")),
            .name = checkstring(field(item, "name")),
            .cost = cost.value_or(0),
            .ptype = checkint(field(item, "ptype")),
            .state = state,
            .status = state || !status.is_string() ? std::string() : status.get<std::string>()};
        if (record.name.empty() || !cost)
            continue;
        page.records.push_back(std::move(record));
        if (page.records.size() == kRecordsPerPage)
            break;
    }
    return page;
}

} // namespace gamehall
