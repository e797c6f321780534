#ifndef V2D_SceneXMLH
#define V2D_SceneXMLH

#include <vector>

#include <QColor>

#include "V2D_MeasurementChain.h"

class TiXmlElement;

namespace V2D {

class DataCollection2D;

/*! \file V2D_SceneXML.h
	The XML element of a sketch scene in a document tree: an empty comment, then
	"GraphicsScene2D" with the children "GridVisible" ("true" or "false"), "BackgroundColor" and
	"GridColor" (colour names "#rrggbb") and "MeasurementChains" with the scene's chains.
	The scene writes and reads itself through these functions.
*/

/*! Appends the comment and the element "GraphicsScene2D" to 'parent'. */
void writeSceneXML(TiXmlElement * parent, bool gridVisible, const QColor & backgroundColor, const QColor & gridColor,
				   const std::vector<MeasurementChain> & chains);

/*! Reads the element "GraphicsScene2D": grid flag and the two colours (a text that names no
	colour gives an invalid colour), then replaces 'chains' by the chains of its
	"MeasurementChains" children, looked up in 'data'.
	Throws KOR::Exception ("[GraphicsScene2D::readXML]"): "Expected '<name>' element in element
	'GraphicsScene2D'." for a missing "GridVisible", "BackgroundColor" or "GridColor";
	"<reason>\nError reading element 'MeasurementChains in 'GraphicsScene2D' element." for a child
	of "MeasurementChains" that is no "MeasurementChain" or a chain that cannot be read. Values
	read before an error stay set, and so do the chains read before a failing one.
*/
void readSceneXML(const TiXmlElement * element, const DataCollection2D & data, bool & gridVisible,
				  QColor & backgroundColor, QColor & gridColor, std::vector<MeasurementChain> & chains);

} // namespace V2D

#endif // V2D_SceneXMLH
