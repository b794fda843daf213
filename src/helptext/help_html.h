#pragma once

#include "help_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace dentelo {

// The topic as the small HTML subset a rich-text view shows: its title as a heading, then its
// blocks. A link to topic N is the address "topic:N".
std::string TopicHtml(const HelpTopic& topic);

std::string HtmlEscaped(std::string_view text);

// The topic number of a link address made by TopicHtml.
std::optional<int> TopicOfLink(std::string_view address);

} // namespace dentelo
