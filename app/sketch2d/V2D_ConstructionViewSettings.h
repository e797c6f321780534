#ifndef V2D_ConstructionViewSettingsH
#define V2D_ConstructionViewSettingsH

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "V2D_AreaStyle.h"
#include "V2D_MeasurementChainInfo.h"
#include "V2D_MeasurementChainProperties.h"
#include "V2D_SceneOptions.h"

class TiXmlElement;

namespace V2D {

/*! Everything a user sets for one construction sketch and that is stored with the project
	(one value per report sketch, in the report sketch settings file): item visibilities,
	background and grid, label properties and the measurement chains themselves, the area
	styles of field conditions ("source"), outputs and initial conditions, and two scale factors
	for printing.

	XML form: a comment, the element "Sketch2DOptions" and a separator comment, appended to a
	parent element that the report settings own. "Sketch2DOptions" holds, in this order:
	"BackGroundColor", "GridColor" (colour names "#rrggbb"), "GridVisible" ("true"/"false"),
	"ObjectsVisibility" (six numbers separated by single blanks), "LabelFontSize", "LineWidth",
	"LabelUnit", "MeasurementChainSpacing", "ReportScaleFactor", "ReportLabelScaleFactor", and
	the containers "InitialStyles", "SourceStyles", "OutputStyles" (one element "InitialStyle",
	"SourceStyle", "OutputStyle" per style, with the attributes "Name", "Color", "Alpha",
	"Brush", "Visible") and "MeasurementChains" (MeasurementChainInfo elements).
	Values are element texts without attributes; names compare case-sensitively.
*/
class ConstructionViewSettings {
public:
	/*! Defaults: see the members. */
	ConstructionViewSettings() = default;

	/*! The comment that writeXML() writes in front of "Sketch2DOptions". */
	static const char * const WRITER_COMMENT;
	/*! How many comments with 'text' (as it reads back from a file) writeXML() writes itself
		into the gap between the child elements 'before' and 'after' of 'holder' (null: the gap
		at the start or at the end): the comment in front of "Sketch2DOptions" and the separator
		behind it, the comments in front of a measurement chain and of a chain element; one at
		most, nowhere else. (Its empty comments are printed as empty lines.) See
		KOR::XMLKeptComments.
	*/
	static unsigned int writerComments(const std::string & text, const TiXmlElement * holder,
									   const TiXmlElement * before, const TiXmlElement * after);

	/*! Appends the comment, "Sketch2DOptions" and a separator comment to 'parent'. */
	void writeXML(TiXmlElement * parent) const;

	/*! Clears the measurement chains, then reads the first child element of 'parent' when it
		is "Sketch2DOptions" (otherwise nothing more). Members whose element is missing keep
		their values, unknown elements are skipped; read into a freshly constructed value.
		- "ObjectsVisibility" with five numbers (stored before initial conditions had a kind of
		  their own) fills entries 0, 1, 2, 4, 5 and hides initial conditions; otherwise the
		  numbers fill the entries from 0 on (at most six).
		- A visibility read from a file without any of the three style containers hides
		  initial conditions, field conditions and outputs.
		- Scale factors below 0.1 become 0.1.
		Throws KOR::Exception ("[ConstructionViewSettings::readXML]") with the message stack of
		a malformed child followed by "Invalid format of xml element '<name>' in section
		'Sketch2DOptions'"; what was read before it stays.
	*/
	void readXML(const TiXmlElement * parent);

	bool operator==(const ConstructionViewSettings & other) const;
	bool operator!=(const ConstructionViewSettings & other) const { return !operator==(other); }

	/*! Item visibilities, background and grid. */
	SceneOptions						m_sceneOptions;
	/*! Label properties of the measurement chains. */
	MeasurementChainProperties			m_measurementChainProperties;
	/*! The measurement chains in stored form. */
	std::vector<MeasurementChainInfo>	m_measurementChains;
	/*! Field-condition name to style. */
	std::map<QString, AreaStyle>		m_sourceStyles;
	/*! Output name to style. */
	std::map<QString, AreaStyle>		m_outputStyles;
	/*! Initial-condition name to style. */
	std::map<QString, AreaStyle>		m_initialStyles;
	/*! Scale of the printed sketch. */
	double								m_reportScaleFactor = 1.0;
	/*! Scale of the labels of the printed sketch. */
	double								m_reportLabelScaleFactor = 4.5;
};

} // namespace V2D

#endif // V2D_ConstructionViewSettingsH
