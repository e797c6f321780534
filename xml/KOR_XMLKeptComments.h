#ifndef KOR_XMLKeptCommentsH
#define KOR_XMLKeptCommentsH

#include <functional>
#include <string>
#include <vector>

#include <tinyxml.h>

/*! \file KOR_XMLKeptComments.h
	Comments and processing instructions that a user wrote into an XML file, kept for a writer
	that builds the file anew from its data, so that they come back in their places.

	What is kept: every comment and processing instruction ("<?target data?>") between the
	elements below the root, at any depth, in an element that holds no text (a node put back into
	a text would change the text), empty comments ("<!---->") too. The writer's own comments
	(section heads, separators) are not kept, so that they are not written twice: the caller's
	'ownComment' function says how many comments of a text the writer writes into a gap between
	two elements, and that many of them in the gap are taken as the writer's. A user's comment
	with the same text elsewhere, or one more of them in that gap, is the user's and kept.
	Nothing inside an element for which 'descend' gives false is looked at (such an element is
	kept by its reader as a whole, with its comments).

	A run of kept nodes between two elements is one group. It remembers its place: the path
	of elements from the root to the element that holds it, and, at every level of that path,
	the elements before and after it. An element is known by its name, the value of its "name"
	attribute (when it has one) and its position among the earlier siblings of the same name
	and "name" value.

	Putting a group back into a newly written tree:
	1. The deepest element of its path that the new tree still has (and that holds no text)
	   takes the group; when an element of the path is gone, the group takes the place of that
	   element in its parent, so that nothing is lost.
	2. Within that element the group goes in front of the nearest element that followed it, or
	   behind the nearest element that preceded it, whichever is nearer and still there (the
	   following one first at equal distance); "behind" means in front of the next element, so
	   that the writer's own comments in between stay with that element. A group that stood
	   before all elements goes in front of the first element, one that stood after all of them
	   goes to the end.
	A renamed or removed element therefore passes its comment to its neighbour without moving it
	elsewhere. Groups that go to the same place keep the order they had.

	Outside the root element: when the root stands in a document, its comments and processing
	instructions in front of the root and behind it are kept as well, and put back in front of
	and behind the new root in their order. (The XML declaration is the writer's own.)

	How a kept node is written: a comment as TiXmlComment with the text that the suite's printer
	(KOR_XMLPrinter.h) writes between the markers as it was read, an empty comment and a
	processing instruction as XMLVerbatimElement (the printer writes an empty TiXmlComment as no
	comment at all: writers use it for an empty line), so that each reads back as it was. A tree
	that holds such nodes (one that restore() filled) is collected as the file it prints.

	What cannot be kept is named by lostNodes() and lost(): a comment or processing instruction
	in an element that holds a text, and any other node that is no element, text, comment or
	processing instruction (a DOCTYPE; an instruction whose target begins with "xml", which
	TinyXML reads as a declaration without its text), inside the tree or outside the root, so
	that a writer can say that it is not written.
*/

namespace KOR {

/*! The comments of one XML tree that a user wrote, with their places; see the file
	description. A copyable value.
*/
class XMLKeptComments {
public:
	/*! How many comments with 'text' the writer writes itself into the gap between the child
		elements 'before' and 'after' of 'holder' (null: the gap in front of the first child
		element, or behind the last one; both null in an element without child elements).
	*/
	typedef std::function<unsigned int(const std::string & text, const TiXmlElement * holder,
									   const TiXmlElement * before, const TiXmlElement * after)> OwnComment;
	/*! False for an element whose comments are not to be looked at. */
	typedef std::function<bool(const TiXmlElement * element)> Descend;

	/*! Something of the file read that collect() could not keep, for a writer to name. */
	struct Lost {
		enum Kind {
			/*! A comment in an element that holds a text. */
			LK_COMMENT_IN_TEXT,
			/*! A processing instruction in an element that holds a text. */
			LK_INSTRUCTION_IN_TEXT,
			/*! A node that is no element, text, comment or processing instruction, in an element. */
			LK_OTHER_IN_ELEMENT,
			/*! Such a node in front of the root element or behind it. */
			LK_OTHER_OUTSIDE_ROOT
		};
		Kind			m_kind = LK_COMMENT_IN_TEXT;
		/*! The node as it is printed: "<!--text-->", "<?target data?>", "<!DOCTYPE x>",
			"<?xml ...?>" (a declaration, whose text TinyXML does not keep).
		*/
		std::string		m_node;
		/*! The element that held it, as its path of element names from the root's child, such
			as "ProjectInfo/ProjectName", an element with a "name" attribute as
			"Materials/MaterialReference[name='Brick']"; the root's own name for the root;
			empty outside the root.
		*/
		std::string		m_element;

		bool operator==(const Lost & other) const {
			return m_kind == other.m_kind && m_node == other.m_node && m_element == other.m_element;
		}
	};

	/*! Appends the comments and processing instructions below 'root' and, when the root stands
		in a document, those around it (see the file description); nothing for null.
	*/
	void collect(const TiXmlElement * root, const OwnComment & ownComment, const Descend & descend = Descend());

	/*! Puts every kept comment into the tree below 'root' (see the file description); nothing
		for null. The kept comments stay kept.
	*/
	void restore(TiXmlElement * root) const;

	/*! True when no comment is kept. */
	bool empty() const { return m_groups.empty(); }

	/*! The texts of the comments kept below the root, in the order they were collected. */
	std::vector<std::string> texts() const;

	/*! Every comment and processing instruction kept below the root, as it is printed
		("<!--text-->", "<?target data?>"), in the order they were collected.
	*/
	std::vector<std::string> insideRoot() const;

	/*! The comments and processing instructions kept in front of the root element and behind
		it, each as it is printed ("<!--text-->", "<?target data?>"), in document order.
	*/
	std::vector<std::string> outsideRoot() const;

	/*! What collect() could not keep, in document order (see Lost). */
	const std::vector<Lost> & lostNodes() const { return m_lost; }

	/*! What collect() could not keep, one English text each (lostNodes(), in its order): "the
		comment '<!--text-->' in element '<element>': an element that holds a text keeps no
		comment", "the processing instruction '<?target data?>' in element '<element>': an
		element that holds a text keeps no processing instruction", "'<!DOCTYPE x>' in element
		'<element>': only comments and processing instructions are kept there" and "'<printed
		node>' outside the root element: only comments and processing instructions are kept
		there".
	*/
	std::vector<std::string> lost() const;

private:
	/*! How an element is known among its siblings. */
	struct ElementKey {
		std::string		m_name;
		bool			m_hasNameAttribute = false;
		std::string		m_nameAttribute;
		unsigned int	m_index = 0;

		bool operator==(const ElementKey & other) const;
	};

	/*! The neighbours of the group, or of the element of its path, within one element. */
	struct Level {
		/*! The elements before it, the nearest first. */
		std::vector<ElementKey>	m_before;
		/*! The elements after it, the nearest first. */
		std::vector<ElementKey>	m_after;
	};

	/*! A kept comment or processing instruction. */
	struct Item {
		bool			m_instruction = false;
		/*! A comment's text; an instruction as TinyXML holds it, "?target data?". */
		std::string		m_text;
	};

	/*! A run of comments and processing instructions between two elements. */
	struct Group {
		/*! The elements from the root's child to the element that holds the group. */
		std::vector<ElementKey>		m_path;
		/*! One per element that holds the path: the root first, the holder of the group last. */
		std::vector<Level>			m_levels;
		std::vector<Item>			m_items;
	};

	/*! Puts the nodes kept outside the root back around 'root' when it stands in a document. */
	void restoreOutsideRoot(TiXmlElement * root) const;

	void collectBelow(const TiXmlElement * root, const TiXmlElement * element, std::vector<ElementKey> & path,
					  std::vector<const std::vector<ElementKey> *> & pathSiblings, std::vector<std::size_t> & pathPositions,
					  const OwnComment & ownComment, const Descend & descend);

	std::vector<Group>	m_groups;
	/*! Comments and processing instructions in front of the root, and behind it, in document
		order.
	*/
	std::vector<Item>			m_beforeRoot;
	std::vector<Item>			m_afterRoot;
	std::vector<Lost>			m_lost;
};

} // namespace KOR

#endif // KOR_XMLKeptCommentsH
