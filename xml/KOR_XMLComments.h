#ifndef KOR_XMLCommentsH
#define KOR_XMLCommentsH

#include <string>

#include <tinyxml.h>

/*! \file KOR_XMLComments.h
	Section and separator comments of the suite's XML documents, and removal of comments.

	Writers put a comment in front of a section element and a separator comment behind it;
	the tab-indented printer (KOR_XMLPrinter.h) places the separator on a line of its own
	with an empty line above and below.
	Callers that know these functions as TiXmlComment::addComment(...) and
	TiXmlComment::addSeparatorComment(...) call KOR::addComment(...) and
	KOR::addSeparatorComment(...) with the same arguments.
*/

namespace KOR {

/*! The separator comment's text: a line feed, 100 '~' and a line feed. */
extern const char * const XML_SEPARATOR_COMMENT;

/*! True for the separator comment as a file holds it: the suite's printer writes its line
	feeds outside the comment, so that it reads back without them; other printers keep them.
*/
bool isSeparatorComment(const std::string & text);

/*! Appends a comment node with exactly 'text' (also an empty one) as the last child of
	'parent' (the tree owns it). Returns the comment; null, and nothing is created, when
	'parent' is null.
*/
TiXmlComment * addComment(TiXmlNode * parent, const std::string & text);

/*! Appends the separator comment as the last child of 'parent'; see addComment(). */
TiXmlComment * addSeparatorComment(TiXmlNode * parent);

/*! Removes every comment below 'node', at any depth. Gives true when 'node' itself is a
	comment (which is left in place: its parent's call removes it), otherwise false; false
	for null.
*/
bool killAllComments(TiXmlNode * node);

} // namespace KOR

#endif // KOR_XMLCommentsH
