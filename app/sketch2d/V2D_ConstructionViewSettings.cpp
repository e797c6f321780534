/*
 * Converts the settings of a 2D sketch view to and from the XML element "Sketch2DOptions", and
 * compares two sets of settings. Writing emits a leading comment, the element with colours,
 * visibilities, chain properties, scale factors, three style containers and the measurement
 * chains, then a separator comment. Reading walks the child elements by name, so their order is
 * free, and hands the structured ones to local helpers. It also accepts two older shapes: a
 * visibility list of five numbers, and options without style containers. A further function tells
 * whether a comment found in a file is one that the writer puts there itself, judged by its text
 * and its neighbours.
 */
#include "V2D_ConstructionViewSettings.h"

#include <tinyxml.h>

#include <QStringList>

#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLNumbers.h>

#include "V2D_XMLUtils.h"

namespace V2D {

namespace {

// Names readXML() also in the exceptions thrown by the helper readVisibilities(), which runs on
// its behalf.
const char * const FUNC_ID = "[ConstructionViewSettings::readXML]";

/*! The smallest scale factor accepted from a file. */
const double MIN_SCALE_FACTOR = 0.1;

/*! Appends the container 'containerName' with one element 'styleName' per style. */
void writeStyles(TiXmlElement * parent, const char * containerName, const char * styleName,
				 const std::map<QString, AreaStyle> & styles)
{
	// The container is appended even when there are no styles. readXML() takes the presence of a
	// container as the sign that the file knows styles; leaving out empty ones would make it hide
	// three kinds of objects on the next read.
	TiXmlElement * container = KOR::appendSingleAttributeElement(parent, containerName, nullptr, "", "");
	for (const auto & [name, style] : styles) {
		TiXmlElement * e = KOR::appendSingleAttributeElement(container, styleName, nullptr, "", "");
		e->SetAttribute("Name", name.toStdString());
		e->SetAttribute("Color", colorText(style.m_color));
		e->SetAttribute("Alpha", style.m_alpha);
		e->SetAttribute("Brush", style.m_brush);
		e->SetAttribute("Visible", boolText(style.m_visible));
	}
}

/*! Replaces 'styles' by the styles of the container: every child element with a "Name". */
void readStyles(const TiXmlElement * container, std::map<QString, AreaStyle> & styles) {
	// The old entries go first, so a style missing from the file does not survive from earlier
	// settings. An empty container therefore yields an empty map.
	styles.clear();
	for (const TiXmlElement * e = container->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
		const TiXmlAttribute * name = KOR::attributeByName(e, "Name");
		// The name is the map key, so an element without one cannot be stored and is skipped
		// without an error.
		if (name == nullptr)
			continue;
		// A fresh style per element: an absent attribute keeps the default of AreaStyle instead of
		// taking the value of the preceding element.
		AreaStyle style;
		if (const TiXmlAttribute * a = KOR::attributeByName(e, "Color"))
			style.m_color = colorFromText(a->ValueStr());
		if (const TiXmlAttribute * a = KOR::attributeByName(e, "Alpha"))
			style.m_alpha = KOR::string2val<int>(a->ValueStr());
		if (const TiXmlAttribute * a = KOR::attributeByName(e, "Brush"))
			style.m_brush = KOR::string2val<int>(a->ValueStr());
		if (const TiXmlAttribute * a = KOR::attributeByName(e, "Visible"))
			style.m_visible = a->ValueStr() == "true";
		// With two elements of the same name the later one wins.
		styles[QString::fromStdString(name->ValueStr())] = style;
	}
}

/*! Reads the visibility list text into 'visibilities'; see ConstructionViewSettings::readXML(). */
void readVisibilities(const std::string & text, ObjectVisibilities & visibilities) {
	const QStringList parts = QString::fromStdString(text).split(QLatin1Char(' '));
	const KOR::FormatString invalid =
			KOR::FormatString("Invalid format of xml element '%1' in section 'Sketch2DOptions ObjectsVisibility'")
				.arg("ObjectsVisibility");
	// The five-number form has no entry for initial conditions. Its numbers are assigned by the
	// table below and not by position.
	if (parts.size() == 5) {
		// All five numbers are parsed before the first is stored, so an invalid text leaves the
		// visibilities as they were.
		int values[5];
		for (int i = 0; i < 5; ++i) {
			if (KOR::readWholeNumber<int>(parts[i].toStdString(), values[i]) != KOR::NT_Ok)
				throw KOR::Exception(invalid, FUNC_ID);
		}
		const std::size_t entries[5] = { OBJ_Materials, OBJ_Interfaces, OBJ_ContactConditions, OBJ_FieldConditions,
										 OBJ_Outputs };
		for (int i = 0; i < 5; ++i)
			visibilities[entries[i]] = static_cast<ObjectsVisibility>(values[i]);
		visibilities[OBJ_InitialConditions] = OV_Hidden;
		return;
	}
	// Surplus numbers are ignored; with fewer numbers than kinds, the remaining kinds keep their
	// present visibility.
	const qsizetype count = std::min<qsizetype>(parts.size(), NUM_OBJ);
	for (qsizetype i = 0; i < count; ++i) {
		int value = 0;
		const bool ok = KOR::readWholeNumber<int>(parts[i].toStdString(), value) == KOR::NT_Ok;
		// Unlike in the five-number form, values are stored while parsing: at an invalid part the
		// entries before it are already set, and its own entry becomes 0 before the exception is
		// thrown.
		visibilities[static_cast<std::size_t>(i)] = static_cast<ObjectsVisibility>(ok ? value : 0);
		if (!ok)
			throw KOR::Exception(invalid, FUNC_ID);
	}
}

/*! The scale factor of the text, at least MIN_SCALE_FACTOR (also for a text that is not a number). */
double scaleFactor(const std::string & text) {
	const double value = KOR::string2val<double>(text);
	// Written with >= so that a NaN, for which the comparison is false, also ends at the minimum.
	// For example 0.05 becomes 0.1, while 2.5 stays 2.5.
	return value >= MIN_SCALE_FACTOR ? value : MIN_SCALE_FACTOR;
}

} // namespace


const char * const ConstructionViewSettings::WRITER_COMMENT = "Options for one 2D sketch used in 2D report";


// Returns 1 for a comment that writing produces, else 0. 'holder' must not be null; 'before' and
// 'after' are the neighbouring elements of the comment and may be null. Text and place must both
// match, so the same text in another element counts as foreign.
unsigned int ConstructionViewSettings::writerComments(const std::string & text, const TiXmlElement * holder,
													  const TiXmlElement * before, const TiXmlElement * after)
{
	// the comment in front of an element of 'name' in an element 'holderName'
	const auto inFront = [&](const char * holderName, const char * name, const char * comment) {
		return holder->ValueStr() == holderName && after != nullptr && after->ValueStr() == name && text == comment;
	};
	if (inFront("SketchSetting", "Sketch2DOptions", WRITER_COMMENT)
		|| inFront("MeasurementChains", "MeasurementChainInfo", MeasurementChainInfo::WRITER_COMMENT)
		|| inFront("MeasurementChainInfo", "MeasurementChainElementInfo", MeasurementChainElementInfo::WRITER_COMMENT))
	{
		return 1;
	}
	// The separator is recognised only behind "Sketch2DOptions", which is where writeXML() appends
	// it.
	if (holder->ValueStr() == "SketchSetting" && before != nullptr && before->ValueStr() == "Sketch2DOptions"
		&& KOR::isSeparatorComment(text))
	{
		return 1;
	}
	return 0;
}


void ConstructionViewSettings::writeXML(TiXmlElement * parent) const {
	// The order of comment, element and separator has to agree with writerComments(), which
	// identifies both comments by their position next to the element.
	KOR::addComment(parent, WRITER_COMMENT);
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "Sketch2DOptions", nullptr, "", "");

	KOR::appendSingleAttributeElement(e, "BackGroundColor", nullptr, "", colorText(m_sceneOptions.m_backgroundColor));
	KOR::appendSingleAttributeElement(e, "GridColor", nullptr, "", colorText(m_sceneOptions.m_gridColor));
	KOR::appendSingleAttributeElement(e, "GridVisible", nullptr, "", boolText(m_sceneOptions.m_gridVisible));
	std::string visibilities;
	for (ObjectsVisibility v : m_sceneOptions.m_objectVisibilities)
		visibilities += std::to_string(v) + " ";
	// The loop leaves a trailing space. Splitting at spaces when reading would turn it into an
	// additional empty part, which changes the count that selects the format.
	KOR::trim(visibilities, " \t\r");
	KOR::appendSingleAttributeElement(e, "ObjectsVisibility", nullptr, "", visibilities);

	KOR::appendKORParameterElement(e, "LabelFontSize", "", m_measurementChainProperties.m_fontSize, true);
	KOR::appendKORParameterElement(e, "LineWidth", "", m_measurementChainProperties.m_lineWidth, true);
	KOR::appendSingleAttributeElement(e, "LabelUnit", nullptr, "", m_measurementChainProperties.m_unit.toStdString());
	KOR::appendKORParameterElement(e, "MeasurementChainSpacing", "", m_measurementChainProperties.m_space, true);
	// the double form of the parameter element always carries a "unit" attribute: these have none
	KOR::appendSingleAttributeElement(e, "ReportScaleFactor", nullptr, "", KOR::roundTripText(m_reportScaleFactor, 10));
	KOR::appendSingleAttributeElement(e, "ReportLabelScaleFactor", nullptr, "",
									  KOR::roundTripText(m_reportLabelScaleFactor, 10));

	writeStyles(e, "InitialStyles", "InitialStyle", m_initialStyles);
	writeStyles(e, "SourceStyles", "SourceStyle", m_sourceStyles);
	writeStyles(e, "OutputStyles", "OutputStyle", m_outputStyles);

	TiXmlElement * chains = KOR::appendSingleAttributeElement(e, "MeasurementChains", nullptr, "", "");
	for (const MeasurementChainInfo & chain : m_measurementChains)
		chain.writeXML(chains);

	KOR::addSeparatorComment(parent);
}


void ConstructionViewSettings::readXML(const TiXmlElement * parent) {
	// Happens before the checks, so the chains are emptied even when 'parent' is null or holds no
	// options. The other settings keep their values unless the file supplies new ones.
	m_measurementChains.clear();
	const TiXmlElement * options = parent == nullptr ? nullptr : parent->FirstChildElement();
	// Only the first child element is considered; comments in front of it do not count as
	// elements.
	if (options == nullptr || options->ValueStr() != "Sketch2DOptions")
		return;

	bool visibilitiesRead = false;
	bool stylesRead = false;
	for (const TiXmlElement * c = options->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & name = c->ValueStr();
		// The lambda captures by reference, so the two flags it sets are visible after the loop. A
		// name that matches no branch changes nothing in it.
		readSectionChild(name, "Sketch2DOptions", FUNC_ID, [&]() {
			const std::string text = KOR::GetValueText(c);
			if (name == "BackGroundColor")
				m_sceneOptions.m_backgroundColor = colorFromText(text);
			else if (name == "GridColor")
				m_sceneOptions.m_gridColor = colorFromText(text);
			else if (name == "GridVisible")
				m_sceneOptions.m_gridVisible = text == "true";
			else if (name == "ObjectsVisibility") {
				visibilitiesRead = true;
				readVisibilities(text, m_sceneOptions.m_objectVisibilities);
			}
			else if (name == "LabelFontSize")
				m_measurementChainProperties.m_fontSize = KOR::string2val<int>(text);
			else if (name == "LineWidth")
				m_measurementChainProperties.m_lineWidth = KOR::string2val<int>(text);
			else if (name == "MeasurementChainSpacing")
				m_measurementChainProperties.m_space = KOR::string2val<int>(text);
			else if (name == "LabelUnit")
				m_measurementChainProperties.m_unit = QString::fromStdString(text);
			else if (name == "ReportScaleFactor")
				m_reportScaleFactor = scaleFactor(text);
			else if (name == "ReportLabelScaleFactor")
				m_reportLabelScaleFactor = scaleFactor(text);
			else if (name == "InitialStyles" || name == "SourceStyles" || name == "OutputStyles") {
				stylesRead = true;
				readStyles(c, name == "InitialStyles" ? m_initialStyles
													  : name == "SourceStyles" ? m_sourceStyles : m_outputStyles);
			}
			else if (name == "MeasurementChains") {
				for (const TiXmlElement * e = c->FirstChildElement("MeasurementChainInfo"); e != nullptr;
					 e = e->NextSiblingElement("MeasurementChainInfo"))
				{
					// A new object for each element, so nothing carries over from the previous
					// chain. The chains keep the order of the file.
					MeasurementChainInfo chain;
					chain.readXML(e);
					m_measurementChains.push_back(chain);
				}
			}
		});
	}

	// settings stored before the three area kinds had styles: their areas were not drawn
	if (visibilitiesRead && !stylesRead) {
		// Can be decided only after the loop, since the styles may follow the visibilities.
		// Numbers just read for these three kinds are overwritten, while those of materials,
		// interfaces and contact conditions stay. Without a visibility list nothing is changed.
		m_sceneOptions.m_objectVisibilities[OBJ_InitialConditions] = OV_Hidden;
		m_sceneOptions.m_objectVisibilities[OBJ_FieldConditions] = OV_Hidden;
		m_sceneOptions.m_objectVisibilities[OBJ_Outputs] = OV_Hidden;
	}
}


bool ConstructionViewSettings::operator==(const ConstructionViewSettings & other) const {
	// Every setting that writeXML() stores takes part; a new one has to be added here as well, or
	// a change to it goes unnoticed. The scale factors are compared without tolerance, and chains
	// in a different order count as different.
	return m_sceneOptions == other.m_sceneOptions && m_measurementChainProperties == other.m_measurementChainProperties
			&& m_measurementChains == other.m_measurementChains && m_sourceStyles == other.m_sourceStyles
			&& m_outputStyles == other.m_outputStyles && m_initialStyles == other.m_initialStyles
			&& m_reportScaleFactor == other.m_reportScaleFactor
			&& m_reportLabelScaleFactor == other.m_reportLabelScaleFactor;
}

} // namespace V2D
