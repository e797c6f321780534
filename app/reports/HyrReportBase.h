#ifndef HyrReportBaseH
#define HyrReportBaseH

#include <map>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include <HYGRION_Assignment.h>

#include <QtVela_Report.h>

#include <V2D_ConstructionViewSetup2D.h>

#include "HyrReportProjectHelper.h"

namespace HYGRION {
	class Disc;
	class Project;
}

class HyrReportSettings;

/*! Base of the input-data and assessment reports of a project (one- and two-dimensional).

	The report engine's preview calls setReportData() before every rendering and every print:
	it takes the project of the data object, analyses it anew (m_projectHelper) and creates all
	frames anew, so that the frames always see the current project. Each frame is registered
	under its frame kind (2 project information, 3 solver information, 4 construction, 5
	interfaces, 6 contact, 7 initial, 8 field conditions, 9 moisture accumulation, 10 frost
	risk, 11 mould risk, 15 outputs), exactly one per kind; whether it is printed follows the
	report settings' activated kinds. The document wraps words.

	The frames read m_project and m_projectHelper directly. GUI thread only.

	The sketch helpers build the construction sketches of the two-dimensional reports: the
	sketch data of one sketch (sketchDataCollection(), addressed by frame kind and sketch
	number), the set-up that brings one interface, condition or output forward and pushes the
	others into the background, and the lists of names and output places that number the
	sketches of a frame. All but sketchDataCollection() work on the values passed to them.
*/
class HyrReportBase : public QtVela::Report {
	Q_OBJECT
public:
	/*! 'settings' (the program's HyrReportSettings) must outlive the report; 'fontSize' in
		points. No project, an empty analysis.
	*/
	HyrReportBase(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! 'data' must be a QtVela::ReportData1<const HYGRION::Project> with a project (assertions
		otherwise): takes the project, analyses it and rebuilds the frames. Errors of the
		analysis (KOR::Exception) are not caught.
	*/
	void setReportData(QtVela::ReportData * data) override;
	/*! True for every frame: each kind holds one frame, whose visibility follows the settings. */
	bool hasSpecialVisibility(QtVela::ReportFrameBase * frame, int frameKind, bool visible) override;
	/*! Creates the frames anew (initFrames()). */
	virtual void rebuildFrames() = 0;

	/*! Registers a frame of a two-dimensional report: registerFrame(), then, for a
		HyrReportFrameBase, its frame type. The report owns the frame.
	*/
	virtual void registerSketchFrame(QtVela::ReportFrameBase * frame, int frameKind);

	/*! The project of a data object handed to a report: 'data' must be a
		QtVela::ReportData1<const HYGRION::Project> with a project (assertions "data != nullptr",
		"data2 != nullptr" and "data2->m_1 != nullptr").
	*/
	static const HYGRION::Project * projectOfReportData(QtVela::ReportData * data);

	// *** Sketches of the two-dimensional reports ***

	/*! The assignments of a project split by assignment type, as the project analysis keeps
		them (HyrReportProjectHelper::m_assignments).
	*/
	typedef std::vector<HYGRION::Assignment> AssignmentsByType[HYGRION::Assignment::NUM_ST];

	/*! The outputs of one place of the construction, printed in one sketch. */
	struct OutputGroup {
		/*! The distinct output names of the place, sorted case-sensitively. */
		QStringList							names;
		/*! The output assignments of the place, in project order. */
		std::vector<HYGRION::Assignment>	assignments;
	};

	/*! The sketch data of sketch 'sketchNumber' of the frame of kind 'frameKind': the
		project's geometry, materials and assignments, the colour maps of the project analysis,
		the report's page resolution (pixels per mm, in m_scaleFactor), the stored settings of
		the sketch ('settings'; defaults when none are stored) and, as the assignment lists,
		those of the analysis (materials simplified). Requires setReportData().
	*/
	V2D::ConstructionViewSetup2D sketchDataCollection(const HyrReportSettings & settings, int frameKind,
													  int sketchNumber) const;

	/*! A copy of 'styles' in which every entry but the one named exactly 'name' holds the
		opaque grey of its colour, (11 r + 16 g + 5 b) / 32 in every channel. A name without
		entry greys them all.
	*/
	static std::map<QString, QColor> highlightedStyles(const std::map<QString, QColor> & styles, const QString & name);

	/*! Materials greyed, interfaces shown, everything else hidden; the interface 'name' in its
		colour of 'colors', the others in grey.
	*/
	static void setupInterfaceSketch(V2D::ConstructionViewSetup2D & sketch, const std::map<QString, QColor> & colors,
									 const QString & name);
	/*! Materials greyed, contact conditions shown, everything else hidden; the contact
		condition 'name' in its colour, the others in grey.
	*/
	static void setupContactConditionSketch(V2D::ConstructionViewSetup2D & sketch,
											const std::map<QString, QColor> & colors, const QString & name);
	/*! Materials greyed, field conditions shown, everything else hidden. The field-condition
		area styles become one per entry of 'colors' (its colour, alpha 120, backward diagonal
		hatch), of which only that of 'name' is visible; the colour map stays.
	*/
	static void setupFieldConditionSketch(V2D::ConstructionViewSetup2D & sketch,
										  const std::map<QString, QColor> & colors, const QString & name);
	/*! As setupFieldConditionSketch() for the initial conditions. */
	static void setupInitialConditionSketch(V2D::ConstructionViewSetup2D & sketch,
											const std::map<QString, QColor> & colors, const QString & name);
	/*! Materials greyed, every assigned item hidden; nothing else changes. */
	static void setupConstructionOnlySketch(V2D::ConstructionViewSettings & settings);

	/*! The distinct non-empty reference names of the assignments of 'type', sorted
		case-sensitively (UTF-16 code units); empty for a type without list.
	*/
	static QStringList assignmentNames(const AssignmentsByType & assignments, int type);
	/*! The assignments of 'type' whose reference name is exactly 'name', in project order. */
	static std::vector<HYGRION::Assignment> assignmentsByName(const AssignmentsByType & assignments, int type,
															  const QString & name);
	/*! The output assignments grouped by place (location, range and point), one group per
		place: those over the whole construction of 'grid' (an element range over every column
		and row, whatever its planes) when 'wholeConstruction' is set, all others otherwise.
		Outputs without name are left out. The groups are sorted by their names joined with
		"|"; groups of equal names keep the text order of their place keys
		"location|x1|x2|y1|y2|z1|z2|x|y|z", since sketch numbers address stored settings.
	*/
	static std::vector<OutputGroup> outputGroups(const AssignmentsByType & assignments, const HYGRION::Disc & grid,
												 bool wholeConstruction);

	/*! The project of the last setReportData(); not owned, null before. */
	const HYGRION::Project *	m_project = nullptr;
	/*! The analysis of m_project, renewed by every setReportData(). */
	HyrReportProjectHelper		m_projectHelper;

protected:
	/*! Steps shared by all setReportData(): checks the data object, takes its project and
		analyses it.
	*/
	void takeProject(QtVela::ReportData * data);
};

#endif // HyrReportBaseH
