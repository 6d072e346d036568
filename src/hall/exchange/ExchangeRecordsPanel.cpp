#include "hall/exchange/ExchangeRecordsPanel.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Node.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/Message.h"
#include "hall/feature/FeatureLook.h"
#include "hall/gameData/PropInfo.h"
#include "hall/main/ToolBarLook.h"

namespace gamehall {
namespace {

using namespace FeaturePalette;

constexpr double kRecordSize = 26;
constexpr double kRecordPitch = 42;
constexpr double kRecordIcon = 30;

/// More than one page, or a page after the first.
bool hasPages(const ExchangeRecordPage& page)
{
    return page.pages > 1 || page.page > 1;
}

std::string statusText(const ExchangeRecord& record)
{
    if (!record.state)
        return record.status;
    switch (*record.state) {
    case 0:
        return g_Language->get("exchange_status_pending");
    case 1:
        return g_Language->get("exchange_status_done");
    case 2:
        return g_Language->get("exchange_status_failed");
    default:
        return g_Language->get("exchange_status_unknown");
    }
}

} // namespace

ExchangeRecordsPanel::ExchangeRecordsPanel(Options options)
    : m_options(std::move(options))
{
    g_KeyManager->bind(m_options.view, HallKeys::kExchangeRecords, this, &ExchangeRecordsPanel::onKey);
}

void ExchangeRecordsPanel::show(bool shown)
{
    m_shown = shown;
    if (!shown)
        return;
    if (!std::exchange(m_asked, true))
        m_options.requestPage(1);
    else if (m_failed)
        showPage(std::nullopt);
    else
        showPage(m_records);
}

bool ExchangeRecordsPanel::askAgain()
{
    if (!std::exchange(m_failed, false))
        return false;
    m_options.requestPage(m_records.page);
    return true;
}

void ExchangeRecordsPanel::enter()
{
    if ((!m_records.records.empty() || hasPages(m_records)) && !m_failed)
        g_KeyManager->setCurEntry(HallKeys::kExchangeRecords);
}

void ExchangeRecordsPanel::onKey(const FocusParam& param)
{
    auto* pageText = m_options.view->find<Text>("page");
    if (param.event == KOnFocus || param.event == KOnLoseFocus)
        pageText->setText(pageText->getText(), {.color = param.event == KOnFocus ? kGold : kLavender});
    if (param.event != KNone)
        return;
    if (param.key == KTop) {
        m_options.onLeave();
    } else if (param.key == KLeft && m_records.page > 1) {
        m_options.requestPage(m_records.page - 1);
    } else if (param.key == KRight && m_records.page < m_records.pages) {
        m_options.requestPage(m_records.page + 1);
    }
}

void ExchangeRecordsPanel::showPage(std::optional<ExchangeRecordPage> page)
{
    // A page that could not be had leaves the one before, to ask for again.
    m_failed = !page.has_value();
    if (page)
        m_records = std::move(*page);
    if (!m_shown)
        return;
    m_options.view->find("rows")->removeAllChildren();
    if (m_failed) {
        m_options.view->find("page")->setVisible(false);
        m_options.view->find("heading")->setVisible(false);
        m_options.showMessage("exchange_records_failed");
        // The tab asks again.
        if (g_KeyManager->getCurEntry() == HallKeys::kExchangeRecords)
            m_options.onLeave();
        return;
    }
    buildRows();
    const bool empty = m_records.records.empty();
    m_options.view->find("heading")->setVisible(!empty);
    // A later page that has come back empty keeps the bar, which leads back to the pages before.
    auto* pageText = m_options.view->find<Text>("page");
    pageText->setTextToFit(g_Language->format("exchange_page", m_records.page, m_records.pages));
    pageText->setVisible(!empty || hasPages(m_records));
    // The words of an empty page, or of the answer before, would lie over the rows.
    if (empty)
        m_options.showMessage(hasPages(m_records) ? "exchange_page_empty" : "exchange_no_records");
    else
        m_options.hideMessage();
}

void ExchangeRecordsPanel::buildRows()
{
    DrawingBase* rows = m_options.view->find("rows");
    double y = 0;
    for (const ExchangeRecord& record : m_records.records) {
        auto* row = rows->add<Node>();
        row->setSize(rows->getSize().width, kRecordPitch);
        row->setPos(0, y);
        y += kRecordPitch;
        const auto cell = [row](const std::string& text, double x, double width, Color color) {
            auto* view = row->add<Text>("", TextOptions{.color = color});
            setFittedText(*view, text, kRecordSize, width);
            view->setAlign(kAlignLeft);
            view->setPos(x, 0);
            return view;
        };
        cell(record.time, 0, 260, kLavender);
        cell(record.name, 280, 440, kIvory);
        double costX = 740;
        if (const auto icon = PropInfo::PropIconMap(record.ptype)) {
            auto* image = row->add<Image>(*icon);
            image->setSize(kRecordIcon, kRecordIcon);
            image->setAlign(kAlignLeft);
            image->setPos(costX, 0);
            costX += kRecordIcon + 8;
        }
        cell(ToolBarLook::coinsText(record.cost), costX, 120, kIvory);
        cell(statusText(record), 900, 180, kLavender);
    }
}

} // namespace gamehall
