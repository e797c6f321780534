/*
 * Moves solver settings between the project and a form in a closed circle. An edit copies the
 * stored settings, changes the copy and pushes it as an undo command; the project's modified
 * signal then leads to onProjectModified, which loads every widget from the stored state again.
 * Number fields store through the static functions of HyrSimulationSolverOptions, while combo
 * boxes and check boxes build their command here. Widgets are filled under signal blockers, since
 * an unblocked reload would look like an edit. The row of a combo box doubles as the enum value,
 * so the boxes have to be filled in enum order.
 */
#include "HyrSimulationPerformanceOptions.h"
#include "ui_HyrSimulationPerformanceOptions.h"

#include <limits>
#include <memory>

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>
#include <HYGRION_SolverSettings.h>

#include <QtVela_ParameterEdit.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrConstants.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrRefusedTextsKept.h"
#include "HyrSimulationSolverOptions.h"
#include "HyrUndoSolverSettings.h"
#include "KeywordListQt.h"

namespace {

// Keyword list category of the number parameters; a para_t value is the index within it.
const char * const PARA_CATEGORY = "SolverSettings::para_t";

/*! Fills a combo box with the entries "<description> [<keyword>]" of a category, data = index.
	The box is as wide as 30 characters, not as its longest entry (German descriptions made the
	simulation view wider than a window of 1440 pixels); its list shows the entries whole.
*/
void fillCombo(QComboBox * combo, const char * category, int count) {
	// Row, item data and enum value are the same number as long as the box is empty on entry. The
	// reload passes enum values to setCurrentIndex and currentIndexChanged casts rows back, so
	// sorting the entries or putting one in front would store the wrong choice.
	for (int i = 0; i < count; ++i) {
		combo->addItem(QString("%1 [%2]").arg(KeywordListQt::Description(category, i),
											  QString::fromUtf8(HYGRION::KeywordList::Keyword(category, i))), i);
	}
	combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
	combo->setMinimumContentsLength(30);
	// The width is measured from the rows, so this has to come after the loop.
	combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0));
}

/*! Pushes the modified copy of the solver settings. */
void pushSolverSettings(const QString & text, const HYGRION::SolverSettings & settings) {
	// release() gives up the pointer before push() runs, so nothing here deletes the command
	// afterwards.
	std::unique_ptr<HyrUndoSolverSettings> cmd(new HyrUndoSolverSettings(text, settings));
	cmd.release()->push();
}

} // namespace


HyrSimulationPerformanceOptions::HyrSimulationPerformanceOptions(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationPerformanceOptions)
{
	// Besides creating the widgets, setupUi connects the on_<widget>_<signal> slots by object
	// name. Renaming a widget in the form therefore means renaming its slot too, or the edit is no
	// longer stored.
	m_ui->setupUi(this);
	m_ui->gridLayout->setContentsMargins(0, 0, 0, 0);

	// The first entry added to an empty box moves its current index from -1 to 0 and emits
	// currentIndexChanged, which is what the late connect below avoids.
	fillCombo(m_ui->comboBoxIntegrator, "SolverSettings::integrator_t", HYGRION::SolverSettings::NUM_I);
	fillCombo(m_ui->comboBoxLesSolver, "SolverSettings::lesSolver_t", HYGRION::SolverSettings::NUM_LES);
	fillCombo(m_ui->comboBoxPreCond, "SolverSettings::precond_t", HYGRION::SolverSettings::NUM_PC);

	// number fields: range, both bounds' flags, integer mode; empty text means "not set"
	const struct {
		QtVela::ValidatingLineEdit *		m_edit;
		// Picks the description of the field. updatePerformanceOptions holds a second list of the
		// same pairs, and both have to agree, or a field shows one parameter and describes
		// another.
		HYGRION::SolverSettings::para_t		m_index;
		double								m_min;
		// True admits the bound itself: with { 1, true, 100000, false } the value 1 is in range
		// and 100000 is not, so the largest whole number is 99999.
		bool								m_minInclusive;
		double								m_max;
		bool								m_maxInclusive;
		// Whole numbers only. It is false for the two convergence coefficients, which lie strictly
		// between 1e-10 and 1.
		bool								m_integer;
	} fields[] = {
		{ m_ui->lineEditMaxOrder, HYGRION::SolverSettings::P_MAX_ORDER, 1, true, 5, true, true },
		{ m_ui->lineEditNonLin, HYGRION::SolverSettings::P_NONLIN_SOLVER_CONV_COEFF, 1e-10, false, 1, false, false },
		{ m_ui->lineEditMaxKry, HYGRION::SolverSettings::P_MAX_KRYLOV_DIM, 1, true, 100000, false, true },
		{ m_ui->lineEditIterative, HYGRION::SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF, 1e-10, false, 1, false, false },
		{ m_ui->lineEditPreBand, HYGRION::SolverSettings::P_PRE_BAND_WIDTH, 1, true, 100000, false, true },
		{ m_ui->lineEditPreILU, HYGRION::SolverSettings::P_PRE_ILU_WIDTH, 1, true, 100000, false, true }
	};
	for (const auto & f : fields) {
		f.m_edit->setup(f.m_min, f.m_max, KeywordListQt::Description(PARA_CATEGORY, f.m_index),
						f.m_minInclusive, f.m_maxInclusive);
		f.m_edit->m_acceptOnlyInteger = f.m_integer;
		// An empty text has to count as valid here, because parameterEditingFinished clears the
		// stored parameter only for a valid empty field.
		f.m_edit->setEmptyAllowed(true, tr("auto", "as in automatic"));
	}
	// The largest finite double, so in effect no upper limit.
	const double maxDouble = std::numeric_limits<double>::max();
	// The lower bound 0 is excluded, as a time step of zero would not advance. Unlike the fields
	// above, the two time steps are not given setEmptyAllowed.
	m_ui->lineEditInitialDT->setup(m_ui->comboBoxInitialDT, KOR::Unit("s"), 0, maxDouble,
		KeywordListQt::Description(PARA_CATEGORY, HYGRION::SolverSettings::P_INITIAL_TIME_STEP), false, false);
	m_ui->lineEditMinDT->setup(m_ui->comboBoxMinDT, KOR::Unit("s"), 0, maxDouble,
		KeywordListQt::Description(PARA_CATEGORY, HYGRION::SolverSettings::P_MIN_TIME_STEP), false, false);

	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified,
			this, &HyrSimulationPerformanceOptions::onProjectModified);
	// connected after filling, so that filling pushes nothing
	for (QComboBox * combo : { m_ui->comboBoxIntegrator, m_ui->comboBoxLesSolver, m_ui->comboBoxPreCond })
		connect(combo, qOverload<int>(&QComboBox::currentIndexChanged),
				this, &HyrSimulationPerformanceOptions::currentIndexChanged);
}


HyrSimulationPerformanceOptions::~HyrSimulationPerformanceOptions() {
	delete m_ui;
}


void HyrSimulationPerformanceOptions::onProjectModified(int modificationType, void * /*data*/) {
	// Done before the check for a valid project, so the memory of logged warnings is also emptied
	// when the replacement leaves no project open.
	if (modificationType == HYR_MODIFICATION_PROJECT_REPLACED)
		m_unitWarningsLogged.clear();
	// a closed project leaves the fields as they are
	if (!HyrProjectHandler::instance().isValid())
		return;
	if (modificationType == HYR_MODIFICATION_SOLVER_SETTINGS || modificationType == HYR_MODIFICATION_PROJECT_REPLACED) {
		// a text refused in a field stays while another option is stored or undone
		const HyrRefusedTextsKept kept(this, modificationType != HYR_MODIFICATION_PROJECT_REPLACED);
		// 'kept' is a named object so that it lives until the reload is over; an unnamed temporary
		// would be gone before this call.
		updatePerformanceOptions();
	}
}


// Needs a valid project, which onProjectModified checks before the call. It only reads the
// settings, so the reference 's' holds throughout. The number fields come first, then the combo
// boxes, then the enabled states that follow from the stored solver, and last the check boxes with
// blockers of their own.
void HyrSimulationPerformanceOptions::updatePerformanceOptions() {
	const char * const FUNC_ID = "[HyrSimulationPerformanceOptions::updatePerformanceOptions]";
	const HYGRION::SolverSettings & s = HyrProjectHandler::instance().project().m_init.m_solverSettings;
	{
		// Without the blockers, the first setCurrentIndex would call currentIndexChanged, which
		// reads all three boxes. With the integrator already new and the solver still old, it
		// would push a mixture of both states as a fresh command in the middle of an undo.
		const QSignalBlocker b1(m_ui->comboBoxIntegrator);
		const QSignalBlocker b2(m_ui->comboBoxLesSolver);
		const QSignalBlocker b3(m_ui->comboBoxPreCond);
		const QSignalBlocker b4(m_ui->lineEditMaxOrder);
		const QSignalBlocker b5(m_ui->lineEditNonLin);
		const QSignalBlocker b6(m_ui->lineEditMaxKry);
		const QSignalBlocker b7(m_ui->lineEditIterative);
		const QSignalBlocker b8(m_ui->lineEditPreBand);
		const QSignalBlocker b9(m_ui->lineEditPreILU);
		const QSignalBlocker b10(m_ui->lineEditInitialDT);
		const QSignalBlocker b11(m_ui->lineEditMinDT);
		const QSignalBlocker b12(m_ui->comboBoxInitialDT);
		const QSignalBlocker b13(m_ui->comboBoxMinDT);

		const std::pair<QtVela::ValidatingLineEdit *, HYGRION::SolverSettings::para_t> fields[] = {
			{ m_ui->lineEditMaxOrder, HYGRION::SolverSettings::P_MAX_ORDER },
			{ m_ui->lineEditNonLin, HYGRION::SolverSettings::P_NONLIN_SOLVER_CONV_COEFF },
			{ m_ui->lineEditMaxKry, HYGRION::SolverSettings::P_MAX_KRYLOV_DIM },
			{ m_ui->lineEditIterative, HYGRION::SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF },
			{ m_ui->lineEditPreBand, HYGRION::SolverSettings::P_PRE_BAND_WIDTH },
			{ m_ui->lineEditPreILU, HYGRION::SolverSettings::P_PRE_ILU_WIDTH }
		};
		const KOR::Unit noUnit("---");
		for (const auto & f : fields) {
			const KOR::Parameter & para = s.m_para[f.second];
			// An empty name marks a parameter that is not set, and its unit is not looked at.
			// Otherwise two units convert when they share a base unit: "---" passes, while a
			// method order stored as 5 s does not and falls through to show the bare 5.
			if (para.name.empty() || para.IO_unit.base_id() == noUnit.base_id()) {
				f.first->setFromParameter(para, noUnit);
				continue;
			}
			// a unit that does not convert: the stored value as it is, reported once
			f.first->setValue(para.value);
			// insert() reports true only when the index is new to the set, so a second reload, for
			// instance after an undo, shows the value without logging again.
			if (m_unitWarningsLogged.insert(f.second).second) {
				KOR::KOR_Message(tr("Solver parameter '%1' is stored in unit '%2', which does not convert to '---'; its "
									"stored value %3 is shown.")
									 .arg(QString::fromStdString(para.name), QString::fromStdString(para.IO_unit.name()),
										  QString::fromStdString(KOR::val2string(para.value))).toStdString(),
								 KOR::MSG_WARNING, FUNC_ID, 1);
			}
		}
		m_ui->lineEditInitialDT->setFromParameter(s.m_para[HYGRION::SolverSettings::P_INITIAL_TIME_STEP]);
		m_ui->lineEditMinDT->setFromParameter(s.m_para[HYGRION::SolverSettings::P_MIN_TIME_STEP]);

		m_ui->comboBoxIntegrator->setCurrentIndex(s.m_integrator);
		m_ui->comboBoxLesSolver->setCurrentIndex(s.m_lesSolver);
		m_ui->comboBoxPreCond->setCurrentIndex(s.m_preconditioner);

		// Taken from the stored solver, not from the box, so undo and redo switch the inputs as
		// well. Disabling leaves the stored values alone: they are there again when an iterative
		// solver is chosen later.
		const bool iterative = s.m_lesSolver == HYGRION::SolverSettings::LES_GMRES
			|| s.m_lesSolver == HYGRION::SolverSettings::LES_BICGSTAB;
		m_ui->lineEditIterative->setEnabled(iterative);
		m_ui->lineEditMaxKry->setEnabled(iterative);
		m_ui->lineEditPreBand->setEnabled(iterative);
		m_ui->lineEditPreILU->setEnabled(iterative);
		m_ui->comboBoxPreCond->setEnabled(iterative);
	}
	// flags[i] belongs to boxes[i]. The box names are easily mixed up: checkBoxStabiliyDetection
	// carries the reinit heuristic, just as its stateChanged slot does.
	const HYGRION::SolverSettings::flag_t flags[] = {
		HYGRION::SolverSettings::F_USE_STABILITY_LIMIT_DETECTION,
		HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC
	};
	QCheckBox * const boxes[] = { m_ui->checkBoxEnableStabilityLimitDetection, m_ui->checkBoxStabiliyDetection };
	for (int i = 0; i < 2; ++i) {
		const QSignalBlocker blocker(boxes[i]);
		boxes[i]->setChecked(s.m_flag[flags[i]].isEnabled());
	}
}


// The index is not needed because all three boxes are read, whichever changed. The two untouched
// ones show the stored choice and write it back. No comparison is made, since Qt emits this signal
// only for a new index. The reload after the push then adapts the enabled inputs to a new solver.
void HyrSimulationPerformanceOptions::currentIndexChanged(int /*index*/) {
	HYGRION::SolverSettings modified = HyrProjectHandler::instance().project().m_init.m_solverSettings;
	modified.m_integrator = static_cast<HYGRION::SolverSettings::integrator_t>(m_ui->comboBoxIntegrator->currentIndex());
	modified.m_lesSolver = static_cast<HYGRION::SolverSettings::lesSolver_t>(m_ui->comboBoxLesSolver->currentIndex());
	modified.m_preconditioner = static_cast<HYGRION::SolverSettings::precond_t>(m_ui->comboBoxPreCond->currentIndex());
	pushSolverSettings("Solver parameter changed...", modified);
}


// The cast names the overload meant. The one for ValidatingLineEdit handles a bare number: typing
// 3 stores 3, typing the stored value again pushes nothing, and emptying the field clears the
// parameter. The five slots below work the same way.
void HyrSimulationPerformanceOptions::on_lineEditMaxOrder_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_MAX_ORDER,
		static_cast<const QtVela::ValidatingLineEdit *>(m_ui->lineEditMaxOrder));
}


void HyrSimulationPerformanceOptions::on_lineEditNonLin_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_NONLIN_SOLVER_CONV_COEFF,
		static_cast<const QtVela::ValidatingLineEdit *>(m_ui->lineEditNonLin));
}


void HyrSimulationPerformanceOptions::on_lineEditMaxKry_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_MAX_KRYLOV_DIM,
		static_cast<const QtVela::ValidatingLineEdit *>(m_ui->lineEditMaxKry));
}


void HyrSimulationPerformanceOptions::on_lineEditIterative_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF,
		static_cast<const QtVela::ValidatingLineEdit *>(m_ui->lineEditIterative));
}


void HyrSimulationPerformanceOptions::on_lineEditPreBand_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_PRE_BAND_WIDTH,
		static_cast<const QtVela::ValidatingLineEdit *>(m_ui->lineEditPreBand));
}


void HyrSimulationPerformanceOptions::on_lineEditPreILU_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_PRE_ILU_WIDTH,
		static_cast<const QtVela::ValidatingLineEdit *>(m_ui->lineEditPreILU));
}


// The time steps go to the ParameterEdit overload, which compares and stores the unit along with
// the value.
void HyrSimulationPerformanceOptions::on_lineEditInitialDT_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_INITIAL_TIME_STEP,
		static_cast<const QtVela::ParameterEdit *>(m_ui->lineEditInitialDT));
}


void HyrSimulationPerformanceOptions::on_lineEditMinDT_editingFinishedSuccessfully() {
	HyrSimulationSolverOptions::parameterEditingFinished(HYGRION::SolverSettings::P_MIN_TIME_STEP,
		static_cast<const QtVela::ParameterEdit *>(m_ui->lineEditMinDT));
}


// stateChanged fires for changes made by code as well, unlike clicked, so the reload has to block
// the box.
void HyrSimulationPerformanceOptions::on_checkBoxEnableStabilityLimitDetection_stateChanged(int state) {
	setStabilityFlag(HYGRION::SolverSettings::F_USE_STABILITY_LIMIT_DETECTION, state);
}


void HyrSimulationPerformanceOptions::on_checkBoxStabiliyDetection_stateChanged(int state) {
	setStabilityFlag(HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC, state);
}


// 'f' refers into the copy, so the project stays as it is until the push. Its old state is still
// the stored one when it is compared, and an equal state ends without a command. Only Qt::Checked
// counts as on; a partially checked box would count as off.
void HyrSimulationPerformanceOptions::setStabilityFlag(int flag, int state) {
	HYGRION::SolverSettings modified = HyrProjectHandler::instance().project().m_init.m_solverSettings;
	KOR::Flag & f = modified.m_flag[flag];
	const bool on = (state == Qt::Checked);
	if (on == f.isEnabled())
		return;
	// the name stays when switched off: the project then says "off" explicitly
	f.m_name = HYGRION::KeywordList::Keyword("SolverSettings::flag_t", flag);
	f.m_state = on;
	pushSolverSettings(tr("Solver parameter changed"), modified);
}
