#include "KOR_XMLKeptComments.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "KOR_XMLPrinter.h"

namespace KOR {

namespace {

/*! True when the element has a text among its children. */
bool holdsText(const TiXmlElement * element) {
	for (const TiXmlNode * child = element->FirstChild(); child != nullptr; child = child->NextSibling())
		if (child->ToText() != nullptr)
			return true;
	return false;
}

/*! The text to give a comment node so that the suite's printer (KOR_XMLPrinter.h) writes 'text'
	between the comment's markers: the printer puts a leading and a trailing line feed of a
	comment outside them (so that the writer's separator stands between empty lines), and a
	user's comment that begins or ends with a line break would lose it with the next save. One
	more line feed on that side stays outside; the user's own stays inside.
*/
std::string printedAsRead(const std::string & text) {
	if (text.empty())
		return text;
	std::string printed;
	if (text.front() == '\n')
		printed += '\n';
	printed += text;
	if (text.back() == '\n')
		printed += '\n';
	return printed;
}

} // namespace


bool XMLKeptComments::ElementKey::operator==(const ElementKey & other) const {
	return m_name == other.m_name && m_hasNameAttribute == other.m_hasNameAttribute
		&& m_nameAttribute == other.m_nameAttribute && m_index == other.m_index;
}


namespace {

/*! The child elements of 'element' with the keys they are known by, in document order. */
template <typename Key, typename Element>
std::vector<std::pair<Key, Element *>> childKeys(Element * element) {
	std::vector<std::pair<Key, Element *>> keys;
	std::map<std::tuple<std::string, bool, std::string>, unsigned int> counts;
	for (Element * child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
		Key key;
		key.m_name = child->ValueStr();
		const char * name = child->Attribute("name");
		key.m_hasNameAttribute = name != nullptr;
		if (name != nullptr)
			key.m_nameAttribute = name;
		key.m_index = counts[std::make_tuple(key.m_name, key.m_hasNameAttribute, key.m_nameAttribute)]++;
		keys.push_back(std::make_pair(key, child));
	}
	return keys;
}

} // namespace


namespace {

/*! The printed form of a node that is not kept, for messages. */
std::string printedNode(const TiXmlNode * node) {
	if (const TiXmlComment * comment = node->ToComment())
		return "<!--" + comment->ValueStr() + "-->";
	if (node->ToDeclaration() != nullptr)
		return "<?xml ...?>";
	if (node->ToText() != nullptr)
		return node->ValueStr();
	return "<" + node->ValueStr() + ">";
}

/*! The value of the XMLVerbatimElement an empty comment is written as ("<!---->" without its
	first '<' and last '>'); TinyXML itself reads "<!---->" as a comment.
*/
const char * const EMPTY_COMMENT_VALUE = "!----";

/*! True when 'node' is a comment or a processing instruction, which 'item' then describes; also
	for the verbatim nodes that restore() writes them as.
*/
template <typename Item>
bool keptItem(const TiXmlNode * node, Item & item) {
	if (const TiXmlComment * comment = node->ToComment()) {
		item.m_instruction = false;
		item.m_text = comment->ValueStr();
		return true;
	}
	const TiXmlUnknown * unknown = node->ToUnknown();
	if (unknown == nullptr)
		return false;
	const std::string & value = unknown->ValueStr();
	if (value == EMPTY_COMMENT_VALUE) {
		item.m_instruction = false;
		item.m_text.clear();
		return true;
	}
	// "<?target data?>": TinyXML keeps what stands between '<' and '>'
	if (value.size() >= 2 && value.front() == '?' && value.back() == '?') {
		item.m_instruction = true;
		item.m_text = value;
		return true;
	}
	return false;
}

/*! The node a kept item is written as (see the file description). */
template <typename Item>
std::unique_ptr<TiXmlNode> writtenNode(const Item & item) {
	if (item.m_instruction)
		return std::unique_ptr<TiXmlNode>(new XMLVerbatimElement("<" + item.m_text + ">"));
	if (item.m_text.empty())
		return std::unique_ptr<TiXmlNode>(new XMLVerbatimElement("<" + std::string(EMPTY_COMMENT_VALUE) + ">"));
	std::unique_ptr<TiXmlComment> comment(new TiXmlComment);
	comment->SetValue(printedAsRead(item.m_text));
	return comment;
}

/*! A kept item as it is printed. */
template <typename Item>
std::string printedItem(const Item & item) {
	return item.m_instruction ? "<" + item.m_text + ">" : "<!--" + item.m_text + "-->";
}

} // namespace


void XMLKeptComments::collect(const TiXmlElement * root, const OwnComment & ownComment, const Descend & descend) {
	if (root == nullptr)
		return;
	std::vector<ElementKey> path;
	std::vector<const std::vector<ElementKey> *> pathSiblings;
	std::vector<std::size_t> pathPositions;
	collectBelow(root, root, path, pathSiblings, pathPositions, ownComment, descend);

	const TiXmlNode * parent = root->Parent();
	if (parent == nullptr || parent->ToDocument() == nullptr)
		return;
	bool behind = false;
	for (const TiXmlNode * node = parent->FirstChild(); node != nullptr; node = node->NextSibling()) {
		if (node == root) {
			behind = true;
			continue;
		}
		// the document's first node, the declaration, is the writer's own
		if (node->ToDeclaration() != nullptr && node == parent->FirstChild())
			continue;
		Item item;
		if (!keptItem(node, item)) {
			m_lost.push_back({ Lost::LK_OTHER_OUTSIDE_ROOT, printedNode(node), std::string() });
			continue;
		}
		(behind ? m_afterRoot : m_beforeRoot).push_back(item);
	}
}


void XMLKeptComments::collectBelow(const TiXmlElement * root, const TiXmlElement * element,
								   std::vector<ElementKey> & path,
								   std::vector<const std::vector<ElementKey> *> & pathSiblings,
								   std::vector<std::size_t> & pathPositions, const OwnComment & ownComment,
								   const Descend & descend)
{
	if (descend && !descend(element))
		return;

	// the element's path, for what cannot be kept
	auto place = [&]() {
		if (path.empty())
			return root->ValueStr();
		std::string text;
		for (const ElementKey & key : path) {
			if (!text.empty())
				text += '/';
			text += key.m_name;
			if (key.m_hasNameAttribute)
				text += "[name='" + key.m_nameAttribute + "']";
		}
		return text;
	};
	// put back into a text, a comment or an instruction would change it; the writer names them
	const bool text = holdsText(element);

	std::vector<ElementKey> siblings;
	for (const std::pair<ElementKey, const TiXmlElement *> & k : childKeys<ElementKey>(element))
		siblings.push_back(k.first);

	// the neighbours of the item at 'position' among 'keys'; 'gap' for a run of nodes in front of
	// the element at 'position' (rather than that element itself)
	auto levelOf = [](const std::vector<ElementKey> & keys, std::size_t position, bool gap) {
		Level level;
		for (std::size_t i = position; i > 0; --i)
			level.m_before.push_back(keys[i - 1]);
		for (std::size_t i = gap ? position : position + 1; i < keys.size(); ++i)
			level.m_after.push_back(keys[i]);
		return level;
	};

	std::size_t position = 0;			// elements seen so far
	std::size_t groupPosition = 0;		// the gap of the last group begun here
	bool groupOpen = false;
	const TiXmlElement * previous = nullptr;			// the element in front of the gap
	std::map<std::string, unsigned int> ownInGap;		// the writer's comments of the gap met so far
	for (const TiXmlNode * child = element->FirstChild(); child != nullptr; child = child->NextSibling()) {
		if (const TiXmlElement * e = child->ToElement()) {
			previous = e;
			ownInGap.clear();
			path.push_back(siblings[position]);
			pathSiblings.push_back(&siblings);
			pathPositions.push_back(position);
			collectBelow(root, e, path, pathSiblings, pathPositions, ownComment, descend);
			path.pop_back();
			pathSiblings.pop_back();
			pathPositions.pop_back();
			++position;
			continue;
		}
		if (child->ToText() != nullptr)
			continue;
		Item item;
		if (!keptItem(child, item)) {
			m_lost.push_back({ Lost::LK_OTHER_IN_ELEMENT, printedNode(child), place() });
			continue;
		}
		if (text) {
			m_lost.push_back({ item.m_instruction ? Lost::LK_INSTRUCTION_IN_TEXT : Lost::LK_COMMENT_IN_TEXT,
							   printedItem(item), place() });
			continue;
		}
		// as many of a text as the writer writes here are its own; one more is the user's
		if (!item.m_instruction && ownComment
			&& ownInGap[item.m_text] < ownComment(item.m_text, element, previous, child->NextSiblingElement()))
		{
			++ownInGap[item.m_text];
			continue;
		}
		if (!groupOpen || groupPosition != position) {
			Group group;
			group.m_path = path;
			for (std::size_t level = 0; level < path.size(); ++level)
				group.m_levels.push_back(levelOf(*pathSiblings[level], pathPositions[level], false));
			group.m_levels.push_back(levelOf(siblings, position, true));
			m_groups.push_back(std::move(group));
			groupOpen = true;
			groupPosition = position;
		}
		m_groups.back().m_items.push_back(item);
	}
}


void XMLKeptComments::restore(TiXmlElement * root) const {
	if (root == nullptr)
		return;
	restoreOutsideRoot(root);
	for (const Group & group : m_groups) {
		// the deepest element of the path that is still there
		TiXmlElement * holder = root;
		std::size_t level = 0;
		for (; level < group.m_path.size(); ++level) {
			TiXmlElement * found = nullptr;
			for (const std::pair<ElementKey, TiXmlElement *> & k : childKeys<ElementKey>(holder)) {
				if (k.first == group.m_path[level]) {
					found = k.second;
					break;
				}
			}
			if (found == nullptr || holdsText(found))
				break;
			holder = found;
		}

		// the element in front of which the group goes; null: at the end
		const std::vector<std::pair<ElementKey, TiXmlElement *>> keys = childKeys<ElementKey>(holder);
		auto find = [&keys](const ElementKey & key) -> std::size_t {
			for (std::size_t i = 0; i < keys.size(); ++i)
				if (keys[i].first == key)
					return i;
			return keys.size() + 1;
		};
		const Level & neighbours = group.m_levels[level];
		TiXmlElement * anchor = nullptr;
		for (std::size_t distance = 0; ; ++distance) {
			if (distance < neighbours.m_after.size()) {
				const std::size_t i = find(neighbours.m_after[distance]);
				if (i < keys.size()) {
					anchor = keys[i].second;
					break;
				}
			}
			if (distance == neighbours.m_before.size()) {
				// every element before it is gone: in front of the first one, unless it stood
				// behind all elements
				anchor = keys.empty() || neighbours.m_after.empty() ? nullptr : keys.front().second;
				break;
			}
			const std::size_t i = find(neighbours.m_before[distance]);
			if (i < keys.size()) {
				anchor = i + 1 < keys.size() ? keys[i + 1].second : nullptr;
				break;
			}
		}

		for (const Item & item : group.m_items) {
			std::unique_ptr<TiXmlNode> node = writtenNode(item);
			if (anchor != nullptr)
				holder->InsertBeforeChild(anchor, *node);
			else
				holder->InsertEndChild(*node);
		}
	}
}


void XMLKeptComments::restoreOutsideRoot(TiXmlElement * root) const {
	TiXmlNode * parent = root->Parent();
	if (parent == nullptr || parent->ToDocument() == nullptr)
		return;
	for (const Item & item : m_beforeRoot)
		parent->InsertBeforeChild(root, *writtenNode(item));
	for (const Item & item : m_afterRoot)
		parent->InsertEndChild(*writtenNode(item));
}


std::vector<std::string> XMLKeptComments::outsideRoot() const {
	std::vector<std::string> printed;
	for (const std::vector<Item> * items : { &m_beforeRoot, &m_afterRoot })
		for (const Item & item : *items)
			printed.push_back(printedItem(item));
	return printed;
}


std::vector<std::string> XMLKeptComments::texts() const {
	std::vector<std::string> all;
	for (const Group & group : m_groups)
		for (const Item & item : group.m_items)
			if (!item.m_instruction)
				all.push_back(item.m_text);
	return all;
}


std::vector<std::string> XMLKeptComments::insideRoot() const {
	std::vector<std::string> all;
	for (const Group & group : m_groups)
		for (const Item & item : group.m_items)
			all.push_back(printedItem(item));
	return all;
}


std::vector<std::string> XMLKeptComments::lost() const {
	std::vector<std::string> texts;
	for (const Lost & lost : m_lost) {
		switch (lost.m_kind) {
			case Lost::LK_COMMENT_IN_TEXT:
				texts.push_back("the comment '" + lost.m_node + "' in element '" + lost.m_element
								+ "': an element that holds a text keeps no comment");
				break;
			case Lost::LK_INSTRUCTION_IN_TEXT:
				texts.push_back("the processing instruction '" + lost.m_node + "' in element '" + lost.m_element
								+ "': an element that holds a text keeps no processing instruction");
				break;
			case Lost::LK_OTHER_IN_ELEMENT:
				texts.push_back("'" + lost.m_node + "' in element '" + lost.m_element
								+ "': only comments and processing instructions are kept there");
				break;
			case Lost::LK_OTHER_OUTSIDE_ROOT:
				texts.push_back("'" + lost.m_node + "' outside the root element: only comments and processing "
								"instructions are kept there");
				break;
		}
	}
	return texts;
}

} // namespace KOR
