/*
 * Loads tolerances and the largest time step from the project into a form and stores edits as undo
 * commands. It also provides the two static parameterEditingFinished functions, through which both
 * this page and the performance page store a number parameter. Each works on a copy of the whole
 * solver settings, returns early when nothing changed and otherwise pushes the copy; the modified
 * signal then brings the stored values back through updateFields.
 */
#include "HyrSimulationSolverOptions.h"
#include "ui_HyrSimulationSolverOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <QSignalBlocker>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_ParameterEdit.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrConstants.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrRefusedTextsKept.h"
#include "HyrUndoSolverSettings.h"
#include "KeywordListQt.h"

namespace {

const char * const PARA_CATEGORY = "SolverSettings::para_t";

/*! Smallest accepted tolerance and time step (exclusive). */
const double LOWER_LIMIT = 1e-15;

/*! Values equal within 1e-8 times the larger magnitude. */
bool nearlyEqual(double a, double b) {
	// Scales with the values, so it also works for tiny tolerances: 1e-5 and 1.000000001e-5 differ
	// by 1e-14, below the limit of about 1e-13, and are equal. Two zeros are equal, but zero never
	// equals another number, as the limit is then far below the difference.
	return std::fabs(a - b) <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

/*! Pushes the modified copy of the solver settings. */
void pushSolverSettings(const HYGRION::SolverSettings & settings) {
	// A free function has no tr() of its own, so the text is translated in the context of the
	// class.
	std::unique_ptr<HyrUndoSolverSettings> cmd(
		new HyrUndoSolverSettings(HyrSimulationSolverOptions::tr("Solver parameter changed"), settings));
	cmd.release()->push();
}

} // namespace


HyrSimulationSolverOptions::HyrSimulationSolverOptions(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationSolverOptions)
{
	m_ui->setupUi(this);
	m_ui->gridLayout->setContentsMargins(0, 0, 0, 0);

	const double maxDouble = std::numeric_limits<double>::max();
	// Both bounds are excluded: a relative tolerance of 1 would permit an error as large as the
	// value itself.
	m_ui->lineEditRelTol->setup(LOWER_LIMIT, 1, KeywordListQt::Description(PARA_CATEGORY, HYGRION::SolverSettings::P_REL_TOL),
								false, false);
	const struct {
		QtVela::ValidatingLineEdit *		m_edit;
		HYGRION::SolverSettings::para_t		m_index;
	} absTolFields[] = {
		{ m_ui->lineEditAbsTolEnergy, HYGRION::SolverSettings::P_ABS_TOL_ENERGY },
		{ m_ui->lineEditAbsTolMoisture, HYGRION::SolverSettings::P_ABS_TOL_MOISTURE },
		{ m_ui->lineEditAbsTolAir, HYGRION::SolverSettings::P_ABS_TOL_AIR },
		{ m_ui->lineEditAbsTolSalt, HYGRION::SolverSettings::P_ABS_TOL_SALT },
		{ m_ui->lineEditAbsTolVOC, HYGRION::SolverSettings::P_ABS_TOL_POLLUTANT }
	};
	for (const auto & field : absTolFields)
		field.m_edit->setup(LOWER_LIMIT, maxDouble, KeywordListQt::Description(PARA_CATEGORY, field.m_index), false, false);

	// Only hidden: the field keeps its range and updateFields goes on filling it, so the stored
	// tolerance is neither lost nor changed.
	m_ui->lineEditAbsTolEnergy->setVisible(false);
	m_ui->labelAbsTolEnergy->setVisible(false);

	m_ui->lineEditMaxDT->setup(m_ui->comboBoxMaxDT, KOR::Unit("s"), LOWER_LIMIT, maxDouble,
							   tr("Maximum permitted time step for integration."), false, false);

	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified,
			this, &HyrSimulationSolverOptions::onProjectModified);
}


HyrSimulationSolverOptions::~HyrSimulationSolverOptions() {
	delete m_ui;
}


void HyrSimulationSolverOptions::onProjectModified(int modificationType, void * /*data*/) {
	// a closed project leaves the fields as they are
	if (!HyrProjectHandler::instance().isValid())
		return;
	if (modificationType == HYR_MODIFICATION_SOLVER_SETTINGS || modificationType == HYR_MODIFICATION_PROJECT_REPLACED) {
		// a text refused in a field stays while another option is stored or undone
		const HyrRefusedTextsKept kept(this, modificationType != HYR_MODIFICATION_PROJECT_REPLACED);
		updateFields();
	}
}


void HyrSimulationSolverOptions::updateFields() {
	const HYGRION::SolverSettings & s = HyrProjectHandler::instance().project().m_init.m_solverSettings;
	// The blockers last until the end of the function and keep values set by code from passing as
	// edits.
	const QSignalBlocker b1(m_ui->lineEditRelTol);
	const QSignalBlocker b2(m_ui->lineEditAbsTolEnergy);
	const QSignalBlocker b3(m_ui->lineEditAbsTolMoisture);
	const QSignalBlocker b4(m_ui->lineEditAbsTolAir);
	const QSignalBlocker b5(m_ui->lineEditAbsTolSalt);
	const QSignalBlocker b6(m_ui->lineEditAbsTolVOC);
	const QSignalBlocker b7(m_ui->lineEditMaxDT);
	const QSignalBlocker b8(m_ui->comboBoxMaxDT);
	// tolerances in their base units; an unset parameter shows its stored value all the same
	m_ui->lineEditRelTol->setValue(s.m_para[HYGRION::SolverSettings::P_REL_TOL].value);
	m_ui->lineEditAbsTolEnergy->setValue(s.m_para[HYGRION::SolverSettings::P_ABS_TOL_ENERGY].value);
	m_ui->lineEditAbsTolMoisture->setValue(s.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value);
	m_ui->lineEditAbsTolAir->setValue(s.m_para[HYGRION::SolverSettings::P_ABS_TOL_AIR].value);
	m_ui->lineEditAbsTolSalt->setValue(s.m_para[HYGRION::SolverSettings::P_ABS_TOL_SALT].value);
	m_ui->lineEditAbsTolVOC->setValue(s.m_para[HYGRION::SolverSettings::P_ABS_TOL_POLLUTANT].value);
	m_ui->lineEditMaxDT->setFromParameter(s.m_para[HYGRION::SolverSettings::P_MAX_TIME_STEP], KOR::Unit("s"));
}


// For edits with a unit. The name comes from the keyword list, so storing also names a parameter
// that had none.
void HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::para_t index,
														  const QtVela::ParameterEdit * edit)
{
	const KOR::Parameter newPara = edit->toParameter(HYGRION::KeywordList::Keyword(PARA_CATEGORY, index));
	const HYGRION::SolverSettings & stored = HyrProjectHandler::instance().project().m_init.m_solverSettings;
	const KOR::Parameter & oldPara = stored.m_para[index];
	// All three parts have to match. A new unit alone is a change: 60 s and 1 min have the same
	// base value but different IO units, so a command is pushed. The values are compared with a
	// margin because unit conversion can leave rounding differences.
	if (oldPara.IO_unit == newPara.IO_unit && oldPara.name == newPara.name && nearlyEqual(oldPara.value, newPara.value))
		return;
	// 'stored' is the project's own object, so the change goes into a copy and reaches the project
	// only through the command.
	HYGRION::SolverSettings modified = stored;
	modified.m_para[index] = newPara;
	pushSolverSettings(modified);
}


// For edits without a unit, with three outcomes: an empty field clears the parameter, an unchanged
// value does nothing, and a new value is stored under the keyword list's name and unit.
void HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::para_t index,
														  const QtVela::ValidatingLineEdit * edit)
{
	const HYGRION::SolverSettings & stored = HyrProjectHandler::instance().project().m_init.m_solverSettings;
	HYGRION::SolverSettings modified = stored;
	KOR::Parameter & para = modified.m_para[index];
	// Has to come before value() is read, as an empty text has no number. It applies only to
	// fields that accept an empty text as valid.
	if (edit->isValid() && edit->text().trimmed().isEmpty()) {
		// Already unset, so clearing it again would only add an undo step without effect.
		if (para.name.empty())
			return;
		para.clear();
		pushSolverSettings(modified);
		return;
	}
	const double value = edit->value();
	// Compared exactly, without the margin of the other overload, as no unit conversion is
	// involved here.
	if (value == stored.m_para[index].value)
		return;
	// The unit is the keyword list's, not the one stored before, so entering a new value also
	// replaces a unit that did not fit.
	para.set(HYGRION::KeywordList::Keyword(PARA_CATEGORY, index), value,
			 KOR::Unit(HYGRION::KeywordList::Unit(PARA_CATEGORY, index)));
	pushSolverSettings(modified);
}


void HyrSimulationSolverOptions::on_lineEditRelTol_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_REL_TOL, m_ui->lineEditRelTol);
}


void HyrSimulationSolverOptions::on_lineEditAbsTolEnergy_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_ABS_TOL_ENERGY, m_ui->lineEditAbsTolEnergy);
}


void HyrSimulationSolverOptions::on_lineEditAbsTolMoisture_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_ABS_TOL_MOISTURE, m_ui->lineEditAbsTolMoisture);
}


void HyrSimulationSolverOptions::on_lineEditAbsTolAir_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_ABS_TOL_AIR, m_ui->lineEditAbsTolAir);
}


void HyrSimulationSolverOptions::on_lineEditAbsTolSalt_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_ABS_TOL_SALT, m_ui->lineEditAbsTolSalt);
}


// The form says VOC where the solver settings say pollutant; both mean the same tolerance.
void HyrSimulationSolverOptions::on_lineEditAbsTolVOC_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_ABS_TOL_POLLUTANT, m_ui->lineEditAbsTolVOC);
}


// The type of the edit selects the overload: this field has a unit box, so its unit is stored too.
void HyrSimulationSolverOptions::on_lineEditMaxDT_editingFinishedSuccessfully() {
	parameterEditingFinished(HYGRION::SolverSettings::P_MAX_TIME_STEP, m_ui->lineEditMaxDT);
}
