#include "KOR_XMLPrinter.h"

#include <KOR_FileUtils.h>

namespace KOR {

namespace {

/*! The text without the control characters XML 1.0 does not allow (U+0001 to U+001F but tab,
	line feed and carriage return): the file is written without them, so that every XML tool
	reads it (a reader removes them, too).
*/
std::string allowedText(const std::string & value) {
	std::string out;
	out.reserve(value.size());
	for (char c : value) {
		const unsigned char u = static_cast<unsigned char>(c);
		if (u >= 0x01 && u <= 0x1F && u != 0x09 && u != 0x0A && u != 0x0D)
			continue;
		out += c;
	}
	return out;
}


/*! The text as TinyXML escapes it, with every blank that a condensing parser would drop or
	merge written as a character reference. With TinyXML's default white-space condensing the
	parser skips blanks at the start of a text, turns a run of blanks into one blank and
	drops blanks at its end; a character reference is read as a plain character. The suite's
	loader keeps white space as written, but other programs (and older versions of the suite)
	read the files with condensing. So a blank is written as it is only when it stands alone
	after another character; a single blank at the very end stays a blank too (number lists
	end with one, and read the same without).
*/
void appendText(const std::string & value, std::string & out) {
	// a text of white space only is dropped by every parser, whatever references it is
	// written with; a CDATA section is kept (a carriage return would become a line feed there,
	// as the loader normalises line ends, so such a text is written as before)
	if (!value.empty() && value.find_first_not_of(" \t\n") == std::string::npos) {
		out += "<![CDATA[";
		out += value;
		out += "]]>";
		return;
	}
	std::string encoded;
	TiXmlBase::EncodeString(allowedText(value), &encoded);
	for (std::size_t i = 0; i < encoded.size(); ++i) {
		const char c = encoded[i];
		if (c != ' ') {
			out += c;
			continue;
		}
		const bool alone = i > 0 && encoded[i - 1] != ' ' && (i + 1 == encoded.size() || encoded[i + 1] != ' ');
		if (alone)
			out += ' ';
		else
			out += "&#x20;";
	}
}


/*! Comment with the suite's line-feed handling; see the file description. */
void appendComment(const std::string & text, int depth, std::string & out) {
	if (text.empty())
		return;
	std::size_t begin = 0;
	std::size_t end = text.size();
	if (text[0] == '\n') {
		out += '\n';
		if (text.size() == 1)
			return;
		begin = 1;
	}
	bool trailingLineFeed = false;
	if (text[end - 1] == '\n') {
		if (end - 1 == begin) {
			out += '\n';
			return;
		}
		trailingLineFeed = true;
		--end;
	}
	out.append(static_cast<std::size_t>(depth), '\t');
	out += "<!--";
	out.append(text, begin, end - begin);
	out += "-->";
	if (trailingLineFeed)
		out += '\n';
}


void appendElement(const TiXmlElement * element, int depth, std::string & out) {
	out.append(static_cast<std::size_t>(depth), '\t');
	out += '<';
	out += element->ValueStr();
	for (const TiXmlAttribute * a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
		out += ' ';
		TiXmlAttribute allowed(a->NameTStr(), allowedText(a->ValueStr()));
		allowed.Print(nullptr, depth, &out);
	}

	const TiXmlNode * first = element->FirstChild();
	if (first == nullptr) {
		out += " />";
	}
	else if (first == element->LastChild() && first->ToText() != nullptr) {
		out += '>';
		printXML(first, depth + 1, out);
		out += "</";
		out += element->ValueStr();
		out += '>';
	}
	else {
		out += '>';
		for (const TiXmlNode * child = first; child != nullptr; child = child->NextSibling()) {
			if (child->ToText() == nullptr)
				out += '\n';
			printXML(child, depth + 1, out);
		}
		out += '\n';
		out.append(static_cast<std::size_t>(depth), '\t');
		out += "</";
		out += element->ValueStr();
		out += '>';
	}
}


/*! Indentation of the nodes that are printed by TinyXML's rules (CDATA, unknown nodes). */
void appendLibraryIndent(int depth, std::string & out) {
	for (int i = 0; i < depth; ++i)
		out += "    ";
}

} // namespace


XMLVerbatimElement::XMLVerbatimElement(const std::string & text) {
	// the unknown node's value is what TinyXML prints between '<' and '>'
	std::size_t begin = 0;
	std::size_t end = text.size();
	if (end > 0 && text[0] == '<')
		begin = 1;
	if (end > begin && text[end - 1] == '>')
		--end;
	SetValue(text.substr(begin, end - begin));
}


TiXmlNode * XMLVerbatimElement::Clone() const {
	return new XMLVerbatimElement(*this);
}


std::string XMLVerbatimElement::text() const {
	return "<" + ValueStr() + ">";
}


XMLVerbatimElement * appendVerbatimElement(TiXmlNode * parent, const std::string & text) {
	if (parent == nullptr)
		return nullptr;
	XMLVerbatimElement * e = new XMLVerbatimElement(text);
	parent->LinkEndChild(e);
	return e;
}


void printXML(const TiXmlNode * node, int depth, std::string & out) {
	if (node == nullptr)
		return;
	switch (node->Type()) {
		case TiXmlNode::TINYXML_DOCUMENT:
			for (const TiXmlNode * child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
				printXML(child, depth, out);
				out += '\n';
			}
			break;

		case TiXmlNode::TINYXML_ELEMENT:
			appendElement(node->ToElement(), depth, out);
			break;

		case TiXmlNode::TINYXML_COMMENT:
			appendComment(allowedText(node->ValueStr()), depth, out);
			break;

		case TiXmlNode::TINYXML_TEXT:
			if (node->ToText()->CDATA()) {
				out += '\n';
				appendLibraryIndent(depth, out);
				out += "<![CDATA[";
				out += allowedText(node->ValueStr());
				out += "]]>\n";
			}
			else {
				appendText(node->ValueStr(), out);
			}
			break;

		case TiXmlNode::TINYXML_DECLARATION:
			node->ToDeclaration()->Print(nullptr, depth, &out);
			break;

		case TiXmlNode::TINYXML_UNKNOWN:
			if (const XMLVerbatimElement * verbatim = dynamic_cast<const XMLVerbatimElement *>(node)) {
				out.append(static_cast<std::size_t>(depth), '\t');
				out += verbatim->text();
				break;
			}
			appendLibraryIndent(depth, out);
			out += '<';
			out += node->ValueStr();
			out += '>';
			break;

		default:
			break;
	}
}


std::string printXMLDocument(const TiXmlDocument & document) {
	std::string out;
	printXML(&document, 0, out);
	return out;
}


bool printXML(const TiXmlNode * node, int depth, FILE * cfile) {
	if (cfile == nullptr)
		return false;
	std::string out;
	printXML(node, depth, out);
	return std::fwrite(out.data(), 1, out.size(), cfile) == out.size();
}


bool SaveFile(const TiXmlDocument & document, const std::string & fileName, std::string * errmsg) {
	return write_named_file_atomically(fileName, printXMLDocument(document), errmsg);
}

} // namespace KOR
