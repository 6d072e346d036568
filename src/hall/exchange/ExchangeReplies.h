// What the exchange's replies hold, read so that only what is sound reaches the screen.
#pragma once

#include "wire/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// Something that phone-credit tickets or diamonds buy.
struct ExchangeGoods {
    int id = 0;
    std::string name;
    int64_t cost = 0;
    /// What pays for it, a prop type.
    int ptype = 0;
    /// Phone credit, which goes to a phone number.
    bool needsPhone = false;
};

/// One line of the user's past exchanges.
struct ExchangeRecord {
    std::string time;
    std::string name;
    int64_t cost = 0;
    int ptype = 0;
    /// How far the exchange has got, when the server gives it as a number: 0 under way, 1 done, 2 failed.
    std::optional<int> state;
    /// Otherwise, as the server words it.
    std::string status;
};

struct ExchangeRecordPage {
    std::vector<ExchangeRecord> records;
    int page = 1;
    int pages = 1;
};

/// Whether the exchange deals in a currency, a prop type: phone-credit tickets or diamonds.
bool isExchangeCurrency(int ptype);

/// Both give nothing when `info` holds no list, leave out an entry that is not sound (an id or an amount that
/// is not a whole number in range among them), and keep at most a hundred goods and one page of records.
std::optional<std::vector<ExchangeGoods>> readExchangeGoods(const Json& info);
std::optional<ExchangeRecordPage> readExchangeRecords(const Json& info);

} // namespace gamehall
