#include "hall/notice/NoticeDialog.h"

#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/main/HallScene.h"
#include "hall/main/HallSceneCtr.h"

namespace gamehall {

NoticeDialogData NoticeDialogData::fromJson(const Json& notice)
{
    const Json& content = field(notice, "content");
    TVDialogData dialog{.title = checkstring(field(notice, "title")),
        .msg = content.is_object() ? Message(richTextFromJson(content)) : checkstring(content),
        .btnText = optstring(field(notice, "btnText")).value_or(g_Language->get("ok"))};
    if (const auto figure = optstring(field(notice, "roleFile")))
        dialog.roleFile = ToolsUtil::pictureOr(*figure, "hall/common/dialog/role.png");
    if (const Json& ignoreBack = field(notice, "ignoreBack"); !ignoreBack.is_null())
        dialog.ignoreBack = checkbool(ignoreBack);
    return {std::move(dialog), checkint(field(notice, "jump_code"))};
}

NoticeDialog::NoticeDialog(const NoticeDialogData& data)
    : TVDialog(data.dialog)
    , m_jumpCode(data.jump_code)
{
}

void NoticeDialog::refreshUI(const NoticeDialogData& data)
{
    refreshUI(data.dialog);
    m_jumpCode = data.jump_code;
}

void NoticeDialog::jumpAction()
{
    const HallScene* hall = HallScene::running();
    if (!hall)
        return;
    hall->getCtr()->onGameClick(m_jumpCode);
    close();
    g_Report->reportD(ReportEvent::kAnnouncementToSucceed);
}

} // namespace gamehall
