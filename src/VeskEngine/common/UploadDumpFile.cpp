#include "VeskEngine/common/UploadDumpFile.h"

#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"
#include "platform/Platform.h"
#include "platform/net/HttpCommands.h"

#include <vector>

namespace gamehall {
namespace {

using namespace DumpUploadNS;

/// Every upload of the run; its id is its place, counted from 1.
constinit Global<std::vector<Ref<UploadDumpFile>>> s_objs;

std::string uploadUrl(const std::string& server)
{
    return server + (server.ends_with('/') ? "" : "/") + "report3.php";
}

} // namespace

UploadDumpFile::UploadDumpFile(const Options& options)
    : m_appId(options.appId)
    , m_requestUrl(options.url.value_or(uploadUrl(options.server)))
    , m_filePath(options.filePath.value_or(System::getString(dDumpPath).value_or("")))
    , m_timeout(options.timeout)
{
    makeGlobal(s_objs).emplace_back(this);
    m_requestID = static_cast<int>(s_objs->size());
}

void UploadDumpFile::dtor()
{
    Dict(getKey(m_requestID)).destroy();
    Object::dtor();
}

void UploadDumpFile::execute(bool isWifi)
{
    if (!isWifi || System::getPlatform() == kPlatformWin32 || !m_appId || m_filePath.empty())
        return;
    Dict request(getKey(m_requestID));
    request.setString("appId", std::to_string(*m_appId));
    request.setString("url", m_requestUrl);
    request.setString("filePath", m_filePath);
    request.setString("timeout", std::to_string(m_timeout));
    Dict(kCommand).setString(kCommand, kEventName);
    Dict(kEventName).setInt("id", m_requestID);
    platform::current().callHost(kCommand);
}

void UploadDumpFile::onResponse()
{
    m_responseCode = static_cast<int>(Dict(getKey(m_requestID)).getInt("code", kNoResult));
    if (m_responseCode == kUploaded && m_filePath == System::getString(dDumpPath))
        platform::current().markDumpUploaded();
    m_eventCallback(*this);
}

void event_uploadDumpFile_response()
{
    const auto& uploads = makeGlobal(s_objs);
    const int64_t id = Dict(kResponse).getInt("id");
    if (id >= 1 && id <= std::ssize(uploads) && uploads[id - 1])
        uploads[id - 1]->onResponse();
    System::setInt("delete_dump", 0);
}

} // namespace gamehall
