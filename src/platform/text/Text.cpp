/*
 * Builds a label as a tree of shared, constant nodes and turns it into a string only in `Str`.
 * Copying a text shares its node, while `With` and + make a new node around the old ones. No
 * translation is stored, so calling `Str` again after a change of language gives the new wording.
 */
#include "platform/text/Text.h"

#include "platform/text/Localisation.h"

namespace ff {

struct Text::Node {
    enum class EKind { Plain, Term, Counted, Join, Replace };

    EKind kind;
    /// The plain text, the term or the placeholder.
    std::string words;
    Text first;
    Text second;
    /// Of a counted term.
    std::string plural;
    long long count = 0;
};

Text::Text(std::string plain) : m_Node(std::make_shared<Node>(Node{Node::EKind::Plain, std::move(plain)})) {}

Text::Text(std::shared_ptr<const Node> node) : m_Node(std::move(node)) {}

Text Tr(std::string_view term) {
    return Text(std::make_shared<Text::Node>(Text::Node{Text::Node::EKind::Term, std::string(term)}));
}

Text TrN(std::string_view singular, std::string_view plural, long long count) {
    return Text(std::make_shared<Text::Node>(
        Text::Node{Text::Node::EKind::Counted, std::string(singular), {}, {}, std::string(plural), count}));
}

Text operator+(Text left, Text right) {
    return Text(
        std::make_shared<Text::Node>(Text::Node{Text::Node::EKind::Join, {}, std::move(left), std::move(right)}));
}

Text Text::With(std::string_view placeholder, Text value) const {
    return Text(std::make_shared<Node>(Node{Node::EKind::Replace, std::string(placeholder), *this, std::move(value)}));
}

std::string Text::Str() const {
    // A default text has no node and reads as empty.
    if (!m_Node)
        return {};
    const Node& node = *m_Node;
    switch (node.kind) {
    case Node::EKind::Plain: return node.words;
    case Node::EKind::Term: return Localisation::Translate(node.words);
    case Node::EKind::Counted: return Localisation::TranslateCounted(node.words, node.plural, node.count);
    case Node::EKind::Join: return node.first.Str() + node.second.Str();
    case Node::EKind::Replace: break;
    }

    // Inner replacements come first: "Sell XXX YYY" becomes "Sell 3 YYY", then "Sell 3 Pie".
    std::string text = node.first.Str();
    const std::string value = node.second.Str();
    // The search goes on behind the inserted value, or a value that contains the placeholder would
    // be replaced without end. An empty placeholder would match everywhere, so it replaces
    // nothing.
    for (std::size_t at = 0; !node.words.empty() && (at = text.find(node.words, at)) != std::string::npos;
         at += value.size())
        text.replace(at, node.words.size(), value);
    return text;
}

} // namespace ff
