// HTTP requests as records, which the host carries out. A call that the request's step does not allow is
// refused with a log line; a getter then gives 0 or the empty text.
#pragma once

#include "VeskEngine/core/Constants.h"

#include <string>
#include <string_view>

namespace gamehall {

/// Returns the id of the new request. The kinds are not recorded: a request with data is a POST.
int http_request_create(HttpKind requestType, HttpResponseKind responseType, std::string_view url);
void http_request_destroy(int id);
void http_set_timeout(int id, int milliseconds, int unused = 0);
void http_request_set_data(int id, std::string_view data);
void http_request_set_agent(int id, std::string_view agent);
void http_request_add_header(int id, std::string_view line);
void http_request_set_param(int id, std::string_view param);
/// The host answers by calling the entry "event_http_response_" followed by `eventName`.
void http_request_execute(int id, std::string_view eventName);
void http_request_abort(int id);

std::string http_request_get_response(int id);
int http_request_get_abort(int id);
int http_request_get_error(int id);
int http_request_get_response_code(int id);
std::string http_request_get_param(int id);
/// The request whose end the host is reporting.
int http_request_get_current_id();

} // namespace gamehall
