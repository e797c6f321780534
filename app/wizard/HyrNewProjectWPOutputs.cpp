/*
 * Builds the assistant page on which the user picks ready-made outputs, and turns the choice into
 * output grids, output definitions and assignments of the project. Entering the page adapts the
 * check boxes to the geometry and calculation type chosen earlier, and typing a grid step makes
 * the wizard ask again whether Next is allowed. The storing step appends the two grids first, then
 * one definition and one assignment per output. Grid, definition and assignment are tied together
 * by name only, so the same string must reach both ends. Storing reads the grid's element counts
 * and therefore has to run after the discretisation is final.
 */
#include "HyrNewProjectWPOutputs.h"
#include "ui_HyrNewProjectWPOutputs.h"

#include <limits>
#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_KeywordList.h>

#include <QtVela_Locale.h>
#include <HYGRION_Project.h>

#include "HyrNewProjectWizardDialog.h"
#include "HyrSettings.h"

namespace {

/*! An output grid of one interval from the start to the end of the simulation in steps of the
	edit's value; named with the step in its own unit, in the program's number format.
*/
HYGRION::OutputGrid outputGrid(const QtVela::ParameterEdit * edit, const QString & nameFormat) {
	HYGRION::Interval interval;
	// The zero duration marks the interval that reaches to the end of the simulation; it is the
	// only interval of the grid.
	interval.m_para[HYGRION::Interval::P_DURATION] =
		KOR::Parameter(HYGRION::KeywordList::Keyword("Interval::para_t", HYGRION::Interval::P_DURATION), 0, "a");
	const KOR::Parameter step = edit->toParameter(HYGRION::KeywordList::Keyword("Interval::para_t", HYGRION::Interval::P_STEPSIZE));
	// Kept in a local because the same value and unit also make up the grid's name below.
	interval.m_para[HYGRION::Interval::P_STEPSIZE] = step;
	HYGRION::OutputGrid grid;
	// a name the user reads: the step in the program's number format ("1,5 d" in German)
	const QString value = QtVela::Locale().toString(step.get_value(step.IO_unit), 'g', QLocale::FloatingPointShortest);
	// With the default step of 1.5 d and English number format, "Fields/Profiles (%1 %2)" becomes
	// "Fields/Profiles (1.5 d)". Outputs refer to the grid by exactly this text.
	grid.m_name = nameFormat.arg(value, QString::fromStdString(step.IO_unit.name()).trimmed()).toUtf8().toStdString();
	grid.m_intervals.push_back(interval);
	return grid;
}

/*! An output name as UTF-8 text. */
std::string outputName(const QString & text) {
	return text.trimmed().toUtf8().toStdString();
}

} // namespace


HyrNewProjectWPOutputs::HyrNewProjectWPOutputs(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPOutputs)
{
	// Creates the widgets used below and connects on_checkBoxSkip_toggled() by its name; renaming
	// the slot or the check box would silently cut that connection.
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Setup predefined outputs"));
	setSubTitle(tr("Select the outputs you want to create and the associated output grids. The profile outputs will "
				   "be already assigned to span the initial geometry."));

	const QString positive = tr("A positive numeric value is required.");
	const double largest = std::numeric_limits<double>::max();
	// The upper limit is the largest double, so in practice only the lower limit of 0 restricts
	// the step.
	m_ui->lineEditFieldsGrid->setup(m_ui->comboBoxFieldsGrid, KOR::Unit("d"), 0, largest, positive, false, true);
	m_ui->lineEditSingleGrid->setup(m_ui->comboBoxSingleGrid, KOR::Unit("h"), 0, largest, positive, false, true);
	m_ui->lineEditFieldsGrid->setFromParameter(KOR::Parameter("StepSize", 1.5, "d"));
	m_ui->lineEditSingleGrid->setFromParameter(KOR::Parameter("StepSize", 1, "h"));

	// textEdited is emitted for typing only, not when a program sets the text, so the defaults
	// above would not trigger the slot.
	connect(m_ui->lineEditFieldsGrid, &QLineEdit::textEdited, this, &HyrNewProjectWPOutputs::onLineEditEdited);
	connect(m_ui->lineEditSingleGrid, &QLineEdit::textEdited, this, &HyrNewProjectWPOutputs::onLineEditEdited);
}


HyrNewProjectWPOutputs::~HyrNewProjectWPOutputs() {
	// Frees just the form structure; the widgets it points to are children of the page and are
	// deleted by the QWidget base class.
	delete m_ui;
}


// The geometry and calculation type come from other pages and can change when the user goes back,
// so they are read here and not in the constructor.
void HyrNewProjectWPOutputs::initializePage() {
	const int geometryType = field("geometryType").toInt();
	const bool thermal = field("thermalCalculation").toBool();
	m_ui->groupBox1DOutputs->setEnabled(geometryType == 0 || geometryType == 1);
	for (QCheckBox * box : { m_ui->checkBoxOPRelativeHumidityProfile, m_ui->checkBoxOPMoistureContentProfile,
							 m_ui->checkBoxOPMoistureMassIntegral, m_ui->checkBoxOPSurfaceRelativeHumidity })
	{
		// A thermal calculation has no moisture results: the boxes are cleared as well as
		// disabled, so none stays ticked from an earlier visit.
		box->setChecked(!thermal);
		box->setEnabled(!thermal);
	}
}


// Replaces the base class's check of mandatory fields; a field registered as mandatory on this
// page would need that check to be called here too.
bool HyrNewProjectWPOutputs::isComplete() const {
	return m_ui->lineEditFieldsGrid->isValid() && m_ui->lineEditSingleGrid->isValid();
}


void HyrNewProjectWPOutputs::on_checkBoxSkip_toggled(bool checked) {
	// Clearing the skip box must not open the surface outputs for a geometry other than 0 (wall)
	// or 1 (horizontal construction), hence the second look at the type.
	const int geometryType = field("geometryType").toInt();
	m_ui->groupBox->setEnabled(!checked);
	m_ui->groupBox_2->setEnabled(!checked);
	m_ui->groupBox1DOutputs->setEnabled(!checked && (geometryType == 0 || geometryType == 1));
	emit completeChanged();
}


void HyrNewProjectWPOutputs::onLineEditEdited(const QString &) {
	emit completeChanged();
}


void HyrNewProjectWPOutputs::storeOutputs(HYGRION::Project & project) const {
	if (m_ui->checkBoxSkip->isChecked())
		return;
	const bool leftIsOutside = field("leftIsOutside").toBool();
	const bool hygrothermal = !field("thermalCalculation").toBool();
	const int geometryType = field("geometryType").toInt();

	// Both grids stay as local copies, so their names can be passed on below whatever happens to
	// the project's list. They are appended even when no output box is ticked.
	const HYGRION::OutputGrid fields = outputGrid(m_ui->lineEditFieldsGrid, tr("Fields/Profiles (%1 %2)"));
	const HYGRION::OutputGrid single = outputGrid(m_ui->lineEditSingleGrid, tr("Single values (%1 %2)"));
	project.m_outputs.m_grids.push_back(fields);
	project.m_outputs.m_grids.push_back(single);

	// Refers to the list itself and not to an element, so it stays valid while createFieldOutput()
	// appends; back() is then the definition just added.
	std::vector<HYGRION::OutputFile> & definitions = project.m_outputs.m_outputDefinitions;
	if (m_ui->checkBoxOPTemperatureProfile->isChecked())
		createFieldOutput(project, outputName(tr("Temperature profile")), "Temperature", fields.m_name);
	if (hygrothermal && m_ui->checkBoxOPRelativeHumidityProfile->isChecked())
		createFieldOutput(project, outputName(tr("Relative humidity profile")), "RelativeHumidity", fields.m_name);
	if (hygrothermal && m_ui->checkBoxOPMoistureContentProfile->isChecked())
		createFieldOutput(project, outputName(tr("Moisture content profile")), "MoistureMassDensity", fields.m_name);
	if (hygrothermal && m_ui->checkBoxOPMoistureMassIntegral->isChecked()) {
		// Same quantity as the profile above, but one number per point in time, so it goes onto
		// the grid for single values.
		createFieldOutput(project, outputName(tr("Moisture content integral")), "MoistureMassDensity", single.m_name);
		definitions.back().m_spaceType = HYGRION::OutputFile::SPACE_INTEGRAL;
		// A density integrated over the volume is a mass, so the unit of the quantity set by
		// createFieldOutput() no longer fits.
		definitions.back().m_valueUnit = "kg";
	}

	// surface outputs: only for a wall or a horizontal construction (the group is enabled for
	// them alone once the page was entered)
	if (!m_ui->groupBox1DOutputs->isEnabled() || (geometryType != 0 && geometryType != 1))
		return;
	const bool wall = geometryType == 0;
	// side A is column 0 of a wall and row 0 of a horizontal construction, side B the last one;
	// the outside is the left side of a wall and the top side of a horizontal construction
	const bool sideAIsOuter = wall ? leftIsOutside : !leftIsOutside;
	const QString outer = tr("outer surface");
	const QString inner = tr("inner surface");
	// With leftIsOutside true, side A of a wall (left) is the outer surface, while side A of a
	// horizontal construction (bottom) is the inner one.
	const QString sideNames[2] = { sideAIsOuter ? outer : inner, sideAIsOuter ? inner : outer };
	const HYGRION::Assignment::location_t locations[2] = {
		wall ? HYGRION::Assignment::SL_LEFT : HYGRION::Assignment::SL_BOTTOM,
		wall ? HYGRION::Assignment::SL_RIGHT : HYGRION::Assignment::SL_TOP };
	std::vector<HYGRION::Assignment> & assignments = project.m_assignments.m_assignmentList;

	// One row of the table below; each row gives up to two outputs, one per side.
	struct SurfaceOutput {
		QCheckBox *	m_box;
		bool		m_needsMoisture;
		// Name pattern; %1 takes the side's name, which keeps the two outputs of a row apart.
		QString		m_name;
		const char *m_quantity;
		// True when the assignment goes onto the outer face of the boundary elements, as a flux
		// through the surface needs, instead of onto the elements themselves.
		bool		m_sideLocation;
	};
	const SurfaceOutput surfaceOutputs[] = {
		{ m_ui->checkBoxOPSurfaceTemperature, false, tr("Surface temperature - %1"), "Temperature", false },
		{ m_ui->checkBoxOPSurfaceRelativeHumidity, true, tr("Surface relative humidity - %1"), "RelativeHumidity", false },
		{ m_ui->checkBoxOPSurfaceHeatFlux, false, tr("Surface heat flux - %1"), "TotalFluxHeat", true } };
	for (const SurfaceOutput & o : surfaceOutputs) {
		if (!o.m_box->isChecked() || (o.m_needsMoisture && !hygrothermal))
			continue;
		for (int side = 0; side < 2; ++side) {
			createFieldOutput(project, outputName(o.m_name.arg(sideNames[side])), o.m_quantity, single.m_name);
			definitions.back().m_spaceType = HYGRION::OutputFile::SPACE_MEAN;
			// Points into the assignment list, so it is fetched after the append and must not be
			// used past the next one.
			HYGRION::Range & r = assignments.back().m_range;
			if (wall) {
				// The new range covers the whole grid and is narrowed to one boundary column: with
				// 10 columns, 0 to 9 becomes 0 to 0 for side A and 9 to 9 for side B.
				if (side == 0)
					r.x2 = r.x1;
				else
					r.x1 = r.x2;
			}
			else {
				if (side == 0)
					r.y2 = r.y1;
				else
					r.y1 = r.y2;
			}
			if (o.m_sideLocation)
				assignments.back().m_location = locations[side];
		}
	}
}


void HyrNewProjectWPOutputs::createFieldOutput(HYGRION::Project & project, const std::string & name,
											   const std::string & quantity, const std::string & gridName) const
{
	const char * const FUNC_ID = "[HyrNewProjectWPOutputs::createFieldOutput]";
	const std::set<KOR::Quantity> quantities = HyrSettings::instance().m_quantityManager.quantitiesWithName(quantity);
	// Tested before anything is appended for this output; grids and outputs stored earlier remain
	// in the project.
	if (quantities.empty())
		throw KOR::Exception(KOR::FormatString("Invalid/unrecognized quantity '%1'.").arg(quantity), FUNC_ID);

	HYGRION::OutputFile output;
	output.m_name = name;
	output.m_gridName = gridName;
	output.m_quantity = quantity;
	// Where several quantities share the name, the first in the set's order supplies the unit.
	output.m_valueUnit = quantities.begin()->m_unit.name();
	output.m_spaceType = HYGRION::OutputFile::SPACE_SINGLE;
	output.m_timeType = HYGRION::OutputFile::TIME_NONE;
	// Must stay an append at the end, as storeOutputs() adjusts the new definition through back().
	// The local is moved from and not used afterwards.
	project.m_outputs.m_outputDefinitions.push_back(std::move(output));

	const HYGRION::Disc & disc = project.m_discretization;
	HYGRION::Assignment a;
	a.m_type = HYGRION::Assignment::ST_OUTPUT;
	a.m_location = HYGRION::Assignment::SL_ELEMENT;
	// Links the assignment to the definition above.
	a.m_referenceName = name;
	// Indices are zero-based and inclusive, so the grid must already have its elements: 10 x steps
	// give columns 0 to 9.
	a.m_range.set(0, 0, 0, disc.m_xSteps.size() - 1, disc.m_ySteps.size() - 1, disc.m_zSteps.size() - 1);
	project.m_assignments.m_assignmentList.push_back(a);
}
