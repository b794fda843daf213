#include "help_html.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dentelo {

namespace {

constexpr std::string_view kLinkScheme = "topic:";

// The pieces are appended to one text, as a help file renders every topic it has.
void AppendEscaped(std::string& html, std::string_view text) {
    constexpr std::array<std::pair<char, std::string_view>, 4> kEntities{
        {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}}};
    // Where each special character next occurs; the text between them is copied as one piece.
    std::array<std::size_t, kEntities.size()> next{};
    for (std::size_t k = 0; k < kEntities.size(); ++k) {
        next[k] = std::min(text.find(kEntities[k].first), text.size());
    }
    std::size_t from = 0;
    while (true) {
        const auto k =
            static_cast<std::size_t>(std::min_element(next.begin(), next.end()) - next.begin());
        const std::size_t at = next[k];
        html.append(text.substr(from, at - from));
        if (at == text.size()) {
            return;
        }
        html.append(kEntities[k].second);
        from = at + 1;
        next[k] = std::min(text.find(kEntities[k].first, from), text.size());
    }
}

void AppendSpans(std::string& html, const HelpBlock& block) {
    for (const HelpSpan& span : block.spans) {
        if (span.link != 0) {
            html.append("<a href=\"")
                .append(kLinkScheme)
                .append(std::to_string(span.link))
                .append("\">");
            AppendEscaped(html, span.text);
            html.append("</a>");
        } else {
            AppendEscaped(html, span.text);
        }
    }
}

void AppendBlock(std::string& html, std::string_view open, const HelpBlock& block,
                 std::string_view close) {
    html.append(open);
    AppendSpans(html, block);
    html.append(close);
}

} // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    AppendEscaped(html, text);
    return html;
}

std::string TopicHtml(const HelpTopic& topic) {
    using Kind = HelpBlock::Kind;
    std::string html = "<h2>";
    AppendEscaped(html, topic.title);
    html.append("</h2>\n");
    bool inList = false;
    for (const HelpBlock& block : topic.blocks) {
        if (inList && block.kind != Kind::ListItem) {
            html.append("</ul>\n");
            inList = false;
        }
        switch (block.kind) {
        case Kind::Paragraph:
            AppendBlock(html, "<p>", block, "</p>\n");
            break;
        case Kind::Heading:
            AppendBlock(html, "<h3>", block, "</h3>\n");
            break;
        case Kind::ListItem:
            if (!inList) {
                html.append("<ul>\n");
                inList = true;
            }
            AppendBlock(html, "<li>", block, "</li>\n");
            break;
        case Kind::Preformatted:
            AppendBlock(html, "<pre>", block, "</pre>\n");
            break;
        }
    }
    if (inList) {
        html.append("</ul>\n");
    }
    return html;
}

std::optional<int> TopicOfLink(std::string_view address) {
    if (!address.starts_with(kLinkScheme)) {
        return std::nullopt;
    }
    address.remove_prefix(kLinkScheme.size());
    if (address.empty() || address.size() > 5) {
        return std::nullopt;
    }
    int number = 0;
    for (const char c : address) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace dentelo
