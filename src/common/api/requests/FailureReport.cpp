#include "common/api/requests/FailureReport.h"

#include "common/api/requests/QLRequest.h"
#include "common/tools/QLJson.h"
#include "common/tools/Secrets.h"
#include "platform/net/Url.h"

#include <fmt/core.h>

namespace zd {
namespace {

constexpr std::string_view SECRET_FIELDS[] = {"auth_token", "authenticity_token", "password"};
/// Enough of an answer to tell what the server meant, however long the answer is.
constexpr size_t EXCERPT_BYTES = 2048;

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

/// The secret as it stands, as it is written in an address, and as it is written in JSON.
std::vector<std::string> formsOf(const std::string& secret) {
    const std::string quoted = QLJson::stringify(secret);
    return {quoted.substr(1, quoted.size() - 2), percentEncode(secret), secret};
}

/// The start of the answer, cut where a character begins. The cut may leave the beginning of a secret at its end,
/// which no mask would then find, so that goes too.
std::string excerptOf(std::string_view answer, const std::vector<std::string>& forms) {
    if (answer.size() <= EXCERPT_BYTES) return std::string(answer);
    size_t end = EXCERPT_BYTES;
    while (end > 0 && (static_cast<unsigned char>(answer[end]) & 0xC0) == 0x80) --end;
    std::string_view excerpt = answer.substr(0, end);
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string& form : forms)
            for (size_t length = std::min(form.size() - 1, excerpt.size()); length > 0 && !cut; --length)
                if (excerpt.ends_with(std::string_view(form).substr(0, length))) {
                    excerpt.remove_suffix(length);
                    cut = true;
                }
    }
    return fmt::format("{}… ({} bytes in all)", excerpt, answer.size());
}

/// A bounded excerpt of the answer, with every form of each secret masked, and the values of secret names.
std::string maskedExcerpt(std::string_view answer, const std::vector<std::string>& secrets) {
    std::vector<std::string> forms;
    for (const std::string& secret : secrets)
        for (std::string& form : formsOf(secret)) forms.push_back(std::move(form));
    std::string text = excerptOf(answer, forms);
    for (const std::string& form : forms)
        for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + Secrets::MASK.size()))
            text.replace(at, form.size(), Secrets::MASK);
    return Secrets::mask(text);
}

} // namespace

LogValues failureReport(const QLRequest& request) {
    std::string url = request.url();
    UrlVariables query = takeQuery(url);
    UrlVariables variables = request.urlVariables();
    const Json body = QLJson::tryParse(request.urlRequest().body.value_or("")).value_or(Json());

    std::vector<std::string> secrets;
    for (const std::string_view field : SECRET_FIELDS) {
        for (const auto& secret : {query.get(field), variables.get(field), QLJson::text(body, field)})
            if (secret && !secret->empty()) secrets.push_back(*secret);
        query.remove(field);
        variables.remove(field);
    }
    if (query.size() > 0) url += "?" + query.encoded();

    Json report{{"url", url}};
    if (request.method() == "GET") report["fullURL"] = url + (query.size() > 0 ? "&" : "?") + variables.encoded();
    report["status"] = request.statusCode();
    // An answer refused for its length was never read, so the report says so rather than quote nothing.
    report["response"] = request.answerTooLong()
                             ? fmt::format("(refused: longer than the {} bytes that the call takes)",
                                           request.urlRequest().maxAnswerBytes)
                             : maskedExcerpt(request.response().value_or(""), secrets);
    report["request"] = {{"method", request.method()}, {"contentType", request.contentType()}};
    return report;
}

} // namespace zd
