/*
 * Wraps a pugixml tree so that records can be built, saved, parsed and read by element name. A
 * document owns the tree; its nodes are light handles with a pointer into that tree and one back
 * to the document, used for line numbers. Building starts from the constructor that takes a root
 * name and ends in Text(); reading starts from Parse, which keeps a copy of the input so that byte
 * offsets can be turned into lines.
 */
#include "engine/data/xml_record.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/data/float_text.h"
#include "engine/data/number_text.h"

namespace eng {

namespace {

constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kSchema = "http://www.w3.org/2001/XMLSchema";

pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

std::string Str(std::string_view s) { return std::string(s); }

}  // namespace

// --- XmlNode ---------------------------------------------------------------------

XmlNode XmlNode::AddChild(std::string_view name) {
    return XmlNode(Node(node_).append_child(Str(name).c_str()).internal_object(), doc_);
}

// Appends on each call without looking for an existing child, so repeating a name builds a list.
void XmlNode::AddText(std::string_view name, std::string_view text) {
    Node(node_).append_child(Str(name).c_str()).text().set(Str(text).c_str());
}

void XmlNode::AddFloat(std::string_view name, float value) { AddText(name, FloatText(value)); }

std::string XmlNode::name() const { return Node(node_).name(); }

std::string XmlNode::value() const { return Node(node_).text().get(); }

// An empty element gives an empty string and a missing one gives none; Float returns none for
// both.
std::optional<std::string> XmlNode::Text(std::string_view name) const {
    const pugi::xml_node child = Node(node_).child(Str(name).c_str());
    if (!child) return std::nullopt;
    return std::string(child.text().get());
}

std::optional<float> XmlNode::Float(std::string_view name) const {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    return ParseFloatText(*text);
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> out;
    const std::string wanted = Str(name);  // the range keeps only the pointer
    for (pugi::xml_node c : Node(node_).children(wanted.c_str())) out.push_back(XmlNode(c.internal_object(), doc_));
    return out;
}

int XmlNode::line() const { return doc_ ? doc_->LineAt(Node(node_).offset_debug()) : 1; }

// --- XmlDocument -----------------------------------------------------------------

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}

XmlDocument::XmlDocument(std::string_view rootName) : XmlDocument() {
    pugi::xml_node decl = doc_->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node r = doc_->append_child(Str(rootName).c_str());
    r.append_attribute("xmlns:xsi") = kSchemaInstance;
    r.append_attribute("xmlns:xsd") = kSchema;
}

// Defaulted here, where pugi::xml_document is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view bytes, std::string_view rootName, std::string* error) {
    XmlDocument d;
    d.source_ = Str(bytes);
    const pugi::xml_parse_result r =
        d.doc_->load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_declaration,
                            pugi::encoding_utf8);
    if (!r) {
        if (error) *error = std::string(r.description()) + " at line " + IntText(d.LineAt(r.offset));
        return std::nullopt;
    }
    // Skips the declaration, which the parse flags above keep as a node of its own.
    const pugi::xml_node root = d.doc_->document_element();
    if (root.name() != Str(rootName)) {
        if (error) {
            *error = root ? "root element <" + std::string(root.name()) + "> where <" + Str(rootName) +
                                "> was expected at line " + IntText(d.LineAt(root.offset_debug()))
                          : "no root element";
        }
        return std::nullopt;
    }
    return d;
}

// The node stores this object's address, so take nodes after the document has been moved to its
// final place.
XmlNode XmlDocument::root() { return XmlNode(doc_->document_element().internal_object(), this); }
const XmlNode XmlDocument::root() const { return XmlNode(doc_->document_element().internal_object(), this); }

std::string XmlDocument::Text() const {
    std::ostringstream out;
    doc_->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

int XmlDocument::LineAt(std::ptrdiff_t offset) const {
    if (offset < 0 || source_.empty()) return 1;
    const auto end = source_.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(source_.size()));
    return 1 + static_cast<int>(std::count(source_.begin(), end, '\n'));
}

}  // namespace eng
