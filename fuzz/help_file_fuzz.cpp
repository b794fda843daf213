#include "helptext/help_file.h"
#include "helptext/help_html.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Any bytes as a help file: the parser gives either a help file whose contents topic and links
// all exist, or an error with a line inside the text; rendering every topic never fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dentelo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HelpParseResult result = ParseHelpText(text);
    if (!result.file) {
        int lines = 1;
        for (auto at = text.find('\n'); at != std::string_view::npos;
             at = text.find('\n', at + 1)) {
            ++lines;
        }
        if (result.error.line < 1 || result.error.line > lines || result.error.message.empty()) {
            std::abort();
        }
        return 0;
    }
    const HelpFile& help = *result.file;
    if (help.Find(help.contentsTopic) == nullptr) {
        std::abort();
    }
    for (const HelpTopic& topic : help.topics) {
        if (topic.title.empty()) {
            std::abort();
        }
        for (const HelpBlock& block : topic.blocks) {
            for (const HelpSpan& span : block.spans) {
                if (span.link != 0 && help.Find(span.link) == nullptr) {
                    std::abort();
                }
            }
        }
        const std::string html = TopicHtml(topic);
        if (html.find("<h2>") != 0) {
            std::abort();
        }
    }
    for (const std::string& keyword : help.Keywords()) {
        if (help.TopicsWithKeyword(keyword).empty()) {
            std::abort();
        }
    }
    return 0;
}
