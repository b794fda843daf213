#include "help_html.h"

namespace dentelo {

namespace {

constexpr std::string_view kLinkScheme = "topic:";

std::string SpansHtml(const HelpBlock& block) {
    std::string html;
    for (const HelpSpan& span : block.spans) {
        if (span.link != 0) {
            html += "<a href=\"" + std::string(kLinkScheme) + std::to_string(span.link) + "\">" +
                    HtmlEscaped(span.text) + "</a>";
        } else {
            html += HtmlEscaped(span.text);
        }
    }
    return html;
}

} // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string TopicHtml(const HelpTopic& topic) {
    using Kind = HelpBlock::Kind;
    std::string html = "<h2>" + HtmlEscaped(topic.title) + "</h2>\n";
    bool inList = false;
    for (const HelpBlock& block : topic.blocks) {
        if (inList && block.kind != Kind::ListItem) {
            html += "</ul>\n";
            inList = false;
        }
        switch (block.kind) {
        case Kind::Paragraph:
            html += "<p>" + SpansHtml(block) + "</p>\n";
            break;
        case Kind::Heading:
            html += "<h3>" + SpansHtml(block) + "</h3>\n";
            break;
        case Kind::ListItem:
            if (!inList) {
                html += "<ul>\n";
                inList = true;
            }
            html += "<li>" + SpansHtml(block) + "</li>\n";
            break;
        case Kind::Preformatted:
            html += "<pre>" + SpansHtml(block) + "</pre>\n";
            break;
        }
    }
    if (inList) {
        html += "</ul>\n";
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
