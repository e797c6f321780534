/*
 * Takes over the project handed to a report, has it analysed, and prepares the sketch data and
 * item lists of the two-dimensional reports. setReportData() must run first: it fills m_project
 * and m_projectHelper, which sketchDataCollection() later passes on to a sketch set-up. A set-up
 * helper then narrows that sketch to one interface or condition by overwriting its visibilities
 * and either a colour map or the area styles. The list functions work only on their arguments and
 * return sorted results, so that a sketch number does not depend on the order in which the project
 * holds its assignments.
 */
#include "HyrReportBase.h"

#include <algorithm>
#include <utility>

#include <HYGRION_Disc.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>

#include "HyrReportFrameBase.h"
#include "HyrReportSettings.h"

HyrReportBase::HyrReportBase(QtVela::ReportSettingsBase * settings, int fontSize) :
	QtVela::Report(settings, fontSize)
{
}


void HyrReportBase::setReportData(QtVela::ReportData * data) {
	// The analysis comes first because the frames read m_project and m_projectHelper directly;
	// created earlier, they would see the previous project, or null on the first call.
	takeProject(data);
	initFrames();
}


bool HyrReportBase::hasSpecialVisibility(QtVela::ReportFrameBase *, int, bool) {
	return true;
}


void HyrReportBase::registerSketchFrame(QtVela::ReportFrameBase * frame, int frameKind) {
	registerFrame(frame, frameKind);
	if (HyrReportFrameBase * sketchFrame = dynamic_cast<HyrReportFrameBase *>(frame))
		sketchFrame->setFrameType(frameKind);
}


const HYGRION::Project * HyrReportBase::projectOfReportData(QtVela::ReportData * data) {
	QTVELA_ASSERT(data != nullptr);
	// The cast also gives null for a ReportData1 over a non-const Project, since that is a
	// different template instance.
	const auto * data2 = dynamic_cast<QtVela::ReportData1<const HYGRION::Project> *>(data);
	QTVELA_ASSERT(data2 != nullptr);
	QTVELA_ASSERT(data2->m_1 != nullptr);
	return data2->m_1;
}


void HyrReportBase::takeProject(QtVela::ReportData * data) {
	// Only the pointer is kept, so the project has to stay alive as long as frames or sketches use
	// it.
	m_project = projectOfReportData(data);
	m_projectHelper.setProject(m_project);
}


// *** Sketches of the two-dimensional reports ***

namespace {

// The entries are positional: materials, interfaces, contact conditions, initial conditions, field
// conditions. The sixth is hidden in every set-up below. Initial conditions come before field
// conditions, so the two are easily swapped.
typedef V2D::ObjectVisibilities Visibilities;

const V2D::ObjectsVisibility SHOWN = V2D::OV_Shown;
const V2D::ObjectsVisibility GREYED = V2D::OV_Greyed;
const V2D::ObjectsVisibility HIDDEN = V2D::OV_Hidden;

/*! Area style of a field or initial condition in its own sketch: hatched, half transparent. */
const int CONDITION_STYLE_ALPHA = 120;
const int CONDITION_STYLE_BRUSH = Qt::BDiagPattern;

/*! One area style per colour entry, visible only for 'name'. */
std::map<QString, V2D::AreaStyle> conditionStyles(const std::map<QString, QColor> & colors, const QString & name) {
	// With the entries A and B and the name B, both get a style but only B's is visible; a name
	// without entry leaves all of them invisible.
	std::map<QString, V2D::AreaStyle> styles;
	for (const auto & [key, color] : colors)
		styles[key] = V2D::AreaStyle(color, CONDITION_STYLE_ALPHA, CONDITION_STYLE_BRUSH, key == name);
	return styles;
}

/*! The list of 'type'; null for a type without list. */
const std::vector<HYGRION::Assignment> * assignmentList(const HyrReportBase::AssignmentsByType & assignments, int type) {
	// NUM_ST is the array's length, so a type equal to it is already out of range.
	if (type < 0 || type >= HYGRION::Assignment::NUM_ST)
		return nullptr;
	return &assignments[type];
}

} // namespace


V2D::ConstructionViewSetup2D HyrReportBase::sketchDataCollection(const HyrReportSettings & settings, int frameKind,
																 int sketchNumber) const
{
	QTVELA_ASSERT(m_project != nullptr);
	V2D::ConstructionViewSetup2D sketch;
	sketch.m_data.setProject(m_project);
	sketch.m_data.setInterfaceColors(m_projectHelper.m_interfaceColors);
	sketch.m_data.setContactConditionColors(m_projectHelper.m_contactConditionColors);
	sketch.m_data.setInitialConditionColors(m_projectHelper.m_initialConditionColors);
	sketch.m_data.setFieldConditionColors(m_projectHelper.m_fieldConditionColors);
	sketch.m_data.setOutputColors(m_projectHelper.m_outputColors);
	sketch.m_scaleFactor = pixelsPerMM();
	sketch.m_settings = settings.sketchSettings(frameKind, sketchNumber);
	// Runs after setProject(), so that the lists of the analysis are the ones that remain in the
	// sketch.
	for (int type = 0; type < HYGRION::Assignment::NUM_ST; ++type)
		sketch.m_data.m_assignments[static_cast<std::size_t>(type)] = m_projectHelper.m_assignments[type];
	return sketch;
}


std::map<QString, QColor> HyrReportBase::highlightedStyles(const std::map<QString, QColor> & styles, const QString & name) {
	std::map<QString, QColor> result = styles;
	for (auto & [key, color] : result) {
		if (key == name)
			continue;
		// Pure red (255, 0, 0) becomes 11 * 255 / 32 = 87 in each channel. The alpha of 255 drops
		// any transparency the colour had.
		const int grey = qGray(color.red(), color.green(), color.blue());
		color = QColor(grey, grey, grey, 255);
	}
	return result;
}


void HyrReportBase::setupInterfaceSketch(V2D::ConstructionViewSetup2D & sketch, const std::map<QString, QColor> & colors,
										 const QString & name)
{
	sketch.m_settings.m_sceneOptions.m_objectVisibilities = Visibilities{{ GREYED, SHOWN, HIDDEN, HIDDEN, HIDDEN, HIDDEN }};
	// Replaces the map set by sketchDataCollection(), so this helper has to be called after it.
	sketch.m_data.setInterfaceColors(highlightedStyles(colors, name));
}


void HyrReportBase::setupContactConditionSketch(V2D::ConstructionViewSetup2D & sketch,
												const std::map<QString, QColor> & colors, const QString & name)
{
	sketch.m_settings.m_sceneOptions.m_objectVisibilities = Visibilities{{ GREYED, HIDDEN, SHOWN, HIDDEN, HIDDEN, HIDDEN }};
	sketch.m_data.setContactConditionColors(highlightedStyles(colors, name));
}


void HyrReportBase::setupFieldConditionSketch(V2D::ConstructionViewSetup2D & sketch,
											  const std::map<QString, QColor> & colors, const QString & name)
{
	sketch.m_settings.m_sceneOptions.m_objectVisibilities = Visibilities{{ GREYED, HIDDEN, HIDDEN, HIDDEN, SHOWN, HIDDEN }};
	// Unlike interfaces and contact conditions, the other entries are not greyed but switched off
	// through their styles.
	sketch.m_settings.m_sourceStyles = conditionStyles(colors, name);
}


void HyrReportBase::setupInitialConditionSketch(V2D::ConstructionViewSetup2D & sketch,
												const std::map<QString, QColor> & colors, const QString & name)
{
	sketch.m_settings.m_sceneOptions.m_objectVisibilities = Visibilities{{ GREYED, HIDDEN, HIDDEN, SHOWN, HIDDEN, HIDDEN }};
	sketch.m_settings.m_initialStyles = conditionStyles(colors, name);
}


void HyrReportBase::setupConstructionOnlySketch(V2D::ConstructionViewSettings & settings) {
	settings.m_sceneOptions.m_objectVisibilities = Visibilities{{ GREYED, HIDDEN, HIDDEN, HIDDEN, HIDDEN, HIDDEN }};
}


QStringList HyrReportBase::assignmentNames(const AssignmentsByType & assignments, int type) {
	QStringList names;
	const std::vector<HYGRION::Assignment> * list = assignmentList(assignments, type);
	if (list == nullptr)
		return names;
	for (const HYGRION::Assignment & a : *list) {
		const QString name = QString::fromStdString(a.m_referenceName);
		// Names that differ only in case count as two and so lead to two entries.
		if (!name.isEmpty() && !names.contains(name, Qt::CaseSensitive))
			names.append(name);
	}
	names.sort(Qt::CaseSensitive);
	return names;
}


std::vector<HYGRION::Assignment> HyrReportBase::assignmentsByName(const AssignmentsByType & assignments, int type,
																  const QString & name)
{
	std::vector<HYGRION::Assignment> result;
	const std::vector<HYGRION::Assignment> * list = assignmentList(assignments, type);
	if (list == nullptr)
		return result;
	for (const HYGRION::Assignment & a : *list)
		if (QString::fromStdString(a.m_referenceName) == name)
			result.push_back(a);
	return result;
}


std::vector<HyrReportBase::OutputGroup> HyrReportBase::outputGroups(const AssignmentsByType & assignments,
																	const HYGRION::Disc & grid, bool wholeConstruction)
{
	const std::size_t nx = grid.m_xSteps.m_data.size();
	const std::size_t ny = grid.m_ySteps.m_data.size();
	// by place key, in the keys' text order
	std::map<QString, OutputGroup> places;
	for (const HYGRION::Assignment & a : assignments[HYGRION::Assignment::ST_OUTPUT]) {
		const HYGRION::Range & r = a.m_range;
		// On a grid of 10 columns and 5 rows this needs x 0 to 9 and y 0 to 4. The tests for nx
		// and ny come before the subtractions, which would wrap around to a huge unsigned value on
		// an empty grid.
		const bool whole = a.m_location == HYGRION::Assignment::SL_ELEMENT && nx >= 1 && ny >= 1 && r.x1 == 0
						   && r.y1 == 0 && r.x2 == nx - 1 && r.y2 == ny - 1;
		if (whole != wholeConstruction)
			continue;
		// Skipped before the map is touched, so a place with nothing but nameless outputs creates
		// no group.
		const QString name = QString::fromStdString(a.m_referenceName);
		if (name.isEmpty())
			continue;
		// The numbers are compared as text, so x1 = 10 sorts before x1 = 2. Points whose
		// coordinates agree to 16 significant digits share a place.
		const QString key = QStringList{ QString::number(static_cast<int>(a.m_location)), QString::number(r.x1),
										 QString::number(r.x2), QString::number(r.y1), QString::number(r.y2),
										 QString::number(r.z1), QString::number(r.z2), QString::number(a.m_x, 'g', 16),
										 QString::number(a.m_y, 'g', 16), QString::number(a.m_z, 'g', 16) }.join('|');
		OutputGroup & group = places[key];
		group.assignments.push_back(a);
		if (!group.names.contains(name, Qt::CaseSensitive))
			group.names.append(name);
	}
	std::vector<OutputGroup> groups;
	groups.reserve(places.size());
	for (auto & [key, group] : places) {
		// Sorting before the comparison below makes the joined names independent of the order in
		// which the outputs were assigned.
		group.names.sort(Qt::CaseSensitive);
		groups.push_back(std::move(group));
	}
	// stable: the sketch numbers of equal names must not trade places
	std::stable_sort(groups.begin(), groups.end(), [](const OutputGroup & a, const OutputGroup & b) {
		return a.names.join('|') < b.names.join('|');
	});
	return groups;
}
