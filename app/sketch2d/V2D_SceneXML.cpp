/*
 * Stores the grid flag, colours and measurement chains of a sketch scene as one XML element and
 * restores them into the caller's variables. The reader treats the flag and both colours as
 * required and handles them before it touches the chains. Failures leave as KOR::Exception with a
 * common function ID.
 */
#include "V2D_SceneXML.h"

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "V2D_XMLUtils.h"

namespace V2D {

namespace {

const char * const FUNC_ID = "[GraphicsScene2D::readXML]";

/*! The value text of the required child 'name'. */
std::string requiredChildText(const TiXmlElement * element, const char * name) {
	const TiXmlElement * child = element->FirstChildElement(name);
	// Only the presence of the child is checked; judging its text is left to the caller.
	if (child == nullptr)
		throw KOR::Exception(KOR::FormatString("Expected '%1' element in element 'GraphicsScene2D'.").arg(name), FUNC_ID);
	return KOR::GetValueText(child);
}

} // namespace


void writeSceneXML(TiXmlElement * parent, bool gridVisible, const QColor & backgroundColor, const QColor & gridColor,
				   const std::vector<MeasurementChain> & chains)
{
	KOR::addComment(parent, "");
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "GraphicsScene2D", nullptr, "", "");
	KOR::appendSingleAttributeElement(e, "GridVisible", nullptr, "", boolText(gridVisible));
	KOR::appendSingleAttributeElement(e, "BackgroundColor", nullptr, "", colorText(backgroundColor));
	KOR::appendSingleAttributeElement(e, "GridColor", nullptr, "", colorText(gridColor));
	TiXmlElement * list = KOR::appendSingleAttributeElement(e, "MeasurementChains", nullptr, "", "");
	for (const MeasurementChain & chain : chains)
		chain.writeXML(list);
}


void readSceneXML(const TiXmlElement * element, const DataCollection2D & data, bool & gridVisible,
				  QColor & backgroundColor, QColor & gridColor, std::vector<MeasurementChain> & chains)
{
	// Only the exact text "true" switches the grid on; "True" or "1" reads as false without an
	// error.
	gridVisible = requiredChildText(element, "GridVisible") == "true";
	backgroundColor = colorFromText(requiredChildText(element, "BackgroundColor"));
	gridColor = colorFromText(requiredChildText(element, "GridColor"));

	// Cleared only after the three required children were found, so if one of them is missing the
	// caller keeps its previous chains.
	chains.clear();
	// A missing "MeasurementChains" is no error and leaves 'chains' empty; several such lists are
	// joined in document order.
	for (const TiXmlElement * list = element->FirstChildElement("MeasurementChains"); list != nullptr;
		 list = list->NextSiblingElement("MeasurementChains"))
	{
		try {
			// The element iterators pass over comment nodes, so comments between the chains do not
			// count as wrong tags.
			for (const TiXmlElement * c = list->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				if (c->ValueStr() != "MeasurementChain")
					throw KOR::Exception(KOR::FormatString("Wrong tag in measurement chains [%1] in element 'GraphicsScene2D'.")
											 .arg(c->ValueStr()), FUNC_ID);
				MeasurementChain chain(MeasurementChain::MC_Horizontal);
				std::string errorText;
				// A chain reports failure by its return value and 'errorText'; throwing here sends
				// it through the same handler as a wrong tag.
				if (!chain.readXML(c, data, errorText))
					throw KOR::Exception(KOR::FormatString("Error reading measurement chain in element 'GraphicsScene2D' '%1'.")
											 .arg(errorText), FUNC_ID);
				chains.push_back(chain);
			}
		}
		catch (KOR::Exception & ex) {
			// Puts the cause first and the list's tag on the next line: a child "Foo" gives "Wrong
			// tag in measurement chains [Foo] ..." followed by "Error reading element
			// 'MeasurementChains ...".
			throw KOR::Exception(KOR::FormatString("%1\nError reading element '%2 in 'GraphicsScene2D' element.")
									 .arg(ex.what()).arg(list->ValueStr()), FUNC_ID);
		}
	}
}

} // namespace V2D
