#include "common/api/requests/FailureReport.h"

#include "common/api/requests/QLRequest.h"
#include "common/tools/QLJson.h"
#include "common/tools/Secrets.h"
#include "platform/net/Url.h"

namespace zd {
namespace {

constexpr std::string_view SECRET_FIELDS[] = {"auth_token", "authenticity_token", "password"};

/// Takes the query off an address.
UrlVariables takeQuery(std::string& url) {
    UrlVariables query;
    const size_t mark = url.find('?');
    for (size_t separator = mark; separator != std::string::npos;) {
        const size_t next = url.find('&', separator + 1);
        const std::string pair = url.substr(separator + 1, next - separator - 1);
        const size_t equals = pair.find('=');
        query.set(percentDecode(pair.substr(0, equals)),
                  equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1)));
        separator = next;
    }
    url = url.substr(0, mark);
    return query;
}

/// Masks the secret as it stands, as it is written in an address, and as it is written in JSON.
void maskWithin(std::string& text, const std::optional<std::string>& secret) {
    if (!secret || secret->empty()) return;
    const std::string quoted = QLJson::stringify(*secret);
    for (const std::string& form : {quoted.substr(1, quoted.size() - 2), percentEncode(*secret), *secret})
        for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + Secrets::MASK.size()))
            text.replace(at, form.size(), Secrets::MASK);
}

} // namespace

LogValues failureReport(const QLRequest& request) {
    std::string url = request.url();
    UrlVariables query = takeQuery(url);
    UrlVariables variables = request.urlVariables();
    const Json body = QLJson::tryParse(request.urlRequest().body.value_or("")).value_or(Json());

    std::string response = Secrets::mask(request.response().value_or(""));
    for (const std::string_view field : SECRET_FIELDS) {
        for (const auto& secret : {query.get(field), variables.get(field), QLJson::text(body, field)})
            maskWithin(response, secret);
        query.remove(field);
        variables.remove(field);
    }
    if (query.size() > 0) url += "?" + query.encoded();

    Json report{{"url", url}};
    if (request.method() == "GET") report["fullURL"] = url + (query.size() > 0 ? "&" : "?") + variables.encoded();
    report["status"] = request.statusCode();
    report["response"] = response;
    report["request"] = {{"method", request.method()}, {"contentType", request.contentType()}};
    return report;
}

} // namespace zd
