// The pay modes that an order may name, and the host command that pays each.
#pragma once

#include <string_view>

namespace gamehall::PayConfig {

struct PayMode {
    std::string_view code;
    /// Empty when the host has no part in the payment.
    std::string_view method;
};

/// The main edition's mode, which is paid by scanning a QR code.
inline constexpr PayMode TVMAIN_PMODE{"512", ""};

inline constexpr PayMode TVTOSK_PMODE{"352", "toskPay"};
inline constexpr PayMode TVVIMBLE_PMODE{"587", "vimblePay"};
inline constexpr PayMode TVCORRIV_PMODE{"311", "corrivPay"};
inline constexpr PayMode TVYARLO_PMODE{"552", "yarloPay"};
inline constexpr PayMode TVNUBBET_PMODE{"556", "nubbetPay"};
inline constexpr PayMode TVGLENNO_PMODE{"546", "glennoPay"};
inline constexpr PayMode TVMENDRA_PMODE{"446", "MendraPay"};
inline constexpr PayMode TVDOVEL_PMODE{"501", "DovelPay"};
inline constexpr PayMode TVWEXA_PMODE{"609", "WexaPay"};
inline constexpr PayMode TVPLOVIX_PMODE{"612", "PlovixPay"};
inline constexpr PayMode TVHOLLIN_PMODE{"615", "hollinPay"};
inline constexpr PayMode TVIPTV_HOLLIN_PMODE{"637", "IPTVHollinPay"};
inline constexpr PayMode TVPEMROSE_PMODE{"486", "pemrosePay"};
inline constexpr PayMode TVTORVI_PMODE{"585", "TorviPay"};
inline constexpr PayMode TVQUARN_PMODE{"632", "QuarnPay"};
inline constexpr PayMode TVSKELLANPAY_PMODE{"640", "SkellanPay"};
inline constexpr PayMode TVRD_PMODE{"636", "RuddlePay"};
inline constexpr PayMode TVAPPLETV_PMODE{"99", "appleTVPay"};
inline constexpr PayMode TVHAIWAIDOVEL_PMODE{"761", "HaiwaiDovelPay"};

inline constexpr PayMode kPayModes[] = {TVTOSK_PMODE, TVVIMBLE_PMODE, TVCORRIV_PMODE, TVYARLO_PMODE,
    TVNUBBET_PMODE, TVGLENNO_PMODE, TVMENDRA_PMODE, TVDOVEL_PMODE, TVWEXA_PMODE, TVPLOVIX_PMODE, TVMAIN_PMODE,
    TVHOLLIN_PMODE, TVIPTV_HOLLIN_PMODE, TVPEMROSE_PMODE, TVTORVI_PMODE, TVQUARN_PMODE, TVSKELLANPAY_PMODE,
    TVRD_PMODE, TVAPPLETV_PMODE, TVHAIWAIDOVEL_PMODE};

} // namespace gamehall::PayConfig
