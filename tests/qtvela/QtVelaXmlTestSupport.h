#ifndef QtVelaXmlTestSupportH
#define QtVelaXmlTestSupportH

// A small element tree read with QXmlStreamReader, for checking written XML (HTML pages, ODT
// content and styles) element by element.

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace test {

/*! An element (or, with the name "#text", a text between elements). */
struct XmlNode {
	QString					name;			///< qualified name as written
	QString					namespaceUri;
	QXmlStreamAttributes	attributes;
	QString					text;			///< of a text node
	std::vector<XmlNode>	children;

	QString attribute(const QString & qualifiedName) const {
		for (const QXmlStreamAttribute & a : attributes)
			if (a.qualifiedName() == qualifiedName)
				return a.value().toString();
		return QString();
	}
	bool hasAttribute(const QString & qualifiedName) const {
		for (const QXmlStreamAttribute & a : attributes)
			if (a.qualifiedName() == qualifiedName)
				return true;
		return false;
	}
	/*! The element children of that name, in order. */
	std::vector<const XmlNode *> elements(const QString & qualifiedName) const {
		std::vector<const XmlNode *> found;
		for (const XmlNode & c : children)
			if (c.name == qualifiedName)
				found.push_back(&c);
		return found;
	}
	/*! The first element child of that name; null when there is none. */
	const XmlNode * child(const QString & qualifiedName) const {
		for (const XmlNode & c : children)
			if (c.name == qualifiedName)
				return &c;
		return nullptr;
	}
	/*! Every element of that name below this one, in document order. */
	void collect(const QString & qualifiedName, std::vector<const XmlNode *> & found) const {
		for (const XmlNode & c : children) {
			if (c.name == qualifiedName)
				found.push_back(&c);
			c.collect(qualifiedName, found);
		}
	}
	std::vector<const XmlNode *> all(const QString & qualifiedName) const {
		std::vector<const XmlNode *> found;
		collect(qualifiedName, found);
		return found;
	}
	/*! All text below this element, concatenated. */
	QString allText() const {
		QString s = text;
		for (const XmlNode & c : children)
			s += c.allText();
		return s;
	}
};

/*! The document element; 'error' gets the reader's error (empty when well-formed). */
inline XmlNode parseXml(const QByteArray & bytes, QString * error = nullptr) {
	XmlNode root;
	std::vector<XmlNode *> stack{ &root };
	QXmlStreamReader reader(bytes);
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			XmlNode node;
			node.name = reader.qualifiedName().toString();
			node.namespaceUri = reader.namespaceUri().toString();
			node.attributes = reader.attributes();
			stack.back()->children.push_back(node);
			stack.push_back(&stack.back()->children.back());
		}
		else if (reader.isEndElement()) {
			stack.pop_back();
		}
		else if (reader.isCharacters() && !reader.isWhitespace()) {
			XmlNode node;
			node.name = "#text";
			node.text = reader.text().toString();
			stack.back()->children.push_back(node);
		}
	}
	if (error != nullptr)
		*error = reader.hasError() ? reader.errorString() : QString();
	return root.children.empty() ? XmlNode() : root.children.front();
}

} // namespace test

#endif // QtVelaXmlTestSupportH
