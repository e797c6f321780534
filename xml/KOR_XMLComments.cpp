/*
 * Builds comment nodes, recognises the separator in both its forms and strips comments from a tree
 * by recursion.
 */
#include "KOR_XMLComments.h"

namespace KOR {

const char * const XML_SEPARATOR_COMMENT =
	"\n"
	"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
	"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
	"\n";


bool isSeparatorComment(const std::string & text) {
	const std::string separator(XML_SEPARATOR_COMMENT);
	// The second form is the text without its first and last character, the two line feeds: 102
	// characters become 100.
	return text == separator || text == separator.substr(1, separator.size() - 2);
}


TiXmlComment * addComment(TiXmlNode * parent, const std::string & text) {
	if (parent == nullptr)
		return nullptr;
	TiXmlComment * comment = new TiXmlComment();
	comment->SetValue(text);
	parent->LinkEndChild(comment);
	return comment;
}


TiXmlComment * addSeparatorComment(TiXmlNode * parent) {
	return addComment(parent, XML_SEPARATOR_COMMENT);
}


bool killAllComments(TiXmlNode * node) {
	if (node == nullptr)
		return false;
	if (node->ToComment() != nullptr)
		return true;
	TiXmlNode * child = node->FirstChild();
	while (child != nullptr) {
		// Fetched before the removal, since RemoveChild() deletes the child and its sibling link
		// with it.
		TiXmlNode * next = child->NextSibling();
		if (killAllComments(child))
			node->RemoveChild(child);
		child = next;
	}
	return false;
}

} // namespace KOR
