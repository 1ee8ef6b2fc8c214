// Records as XML documents: a root element named after the record type, one
// child element per field in a fixed order, lists as repeated elements. The
// text starts with a declaration, is indented and UTF-8; the root declares
// the XML Schema and XML Schema instance prefixes. Numbers are written as the
// shortest text that reads back (FloatText). Reading accepts a leading UTF-8
// byte-order mark, any declaration and whitespace between elements, and says
// where a document went wrong.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace eng {

class XmlDocument;

// One element of a document; valid while its document lives.
class XmlNode {
public:
    // --- writing ---
    XmlNode AddChild(std::string_view name);
    void AddText(std::string_view name, std::string_view text);
    void AddFloat(std::string_view name, float value);

    // --- reading ---
    std::string name() const;
    // This element's own text.
    std::string value() const;
    // The text of the first child element of that name, or none without one.
    std::optional<std::string> Text(std::string_view name) const;
    // The same read as a float; none when it is missing or not a number.
    std::optional<float> Float(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<XmlNode> Children(std::string_view name) const;
    // Line of this element in the text it was read from (1 when built).
    int line() const;

private:
    friend class XmlDocument;
    XmlNode(pugi::xml_node_struct* node, const XmlDocument* doc) : node_(node), doc_(doc) {}
    pugi::xml_node_struct* node_;
    const XmlDocument* doc_;
};

class XmlDocument {
public:
    // A new document whose root element is `rootName`.
    explicit XmlDocument(std::string_view rootName);
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // The document in `bytes` when it parses and its root is `rootName`;
    // otherwise none, and `error` (when given) says what and on which line.
    static std::optional<XmlDocument> Parse(std::string_view bytes, std::string_view rootName,
                                            std::string* error = nullptr);

    XmlNode root();
    const XmlNode root() const;
    // The whole document as UTF-8 text.
    std::string Text() const;

private:
    friend class XmlNode;
    XmlDocument();
    int LineAt(std::ptrdiff_t offset) const;
    std::unique_ptr<pugi::xml_document> doc_;
    std::string source_;  // the text it was read from, for line numbers
};

}  // namespace eng
