/*
 * Computes a candidate grid from the project's grid and shows its statistics and preview while the
 * user changes the settings. edit() stores mode, direction and range and opens the dialog; the
 * slots of the input fields end in discretize(), which checks the input, copies the project's
 * grid, removes the old refinement and runs the automatic or the manual algorithm. The candidate
 * is m_disc, m_assignments and m_newRange, whereas m_range keeps the selection in the project's
 * own grid. The project is only read here; Apply emits a signal and leaves the rest to its
 * receivers.
 */
#include "HyrDiscDialog.h"
#include "ui_HyrDiscDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_UnitList.h>
#include <KOR_matrix_3d.h>

#include <HYGRION_Project.h>

#include <QtVela_Locale.h>
#include <QtVela_ParameterEdit.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrDiscPreviewWidget.h"
#include "HyrProjectHandler.h"
#include "HyrScreenForWidget.h"

namespace {

/*! Largest number of elements in the x-y plane of a candidate grid. */
const std::uint64_t MAX_PLANE_ELEMENTS = 200000;
/*! Largest number of elements of a candidate grid in total (the solver's own limit). */
const std::uint64_t MAX_ELEMENTS = 20000000;
/*! Smallest width of the statistics fields (the form's). */
const int MIN_STATISTICS_WIDTH = 140;

/*! Smallest and largest step first to last (inclusive); an empty interval leaves the largest
	double and 0.
*/
void stepExtremes(const std::vector<double> & steps, unsigned int first, unsigned int last,
				  double & smallest, double & largest)
{
	// Both ends count: steps 0.01, 0.02, 0.05 with first 0 and last 1 give 0.01 and 0.02. A last
	// index beyond the list stops at its end.
	smallest = std::numeric_limits<double>::max();
	largest = 0;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i) {
		smallest = std::min(smallest, steps[i]);
		largest = std::max(largest, steps[i]);
	}
}

/*! Fills the assignment grid for the element counts of 'disc'. */
void fillAssignmentGrid(const HYGRION::Disc & disc, const std::vector<HYGRION::Assignment> & assignments,
						KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> & grid)
{
	// Throws a KOR::Exception when an assignment does not fit the element counts, so callers have
	// to catch it.
	HYGRION::Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(disc.m_xSteps.m_data.size()),
											static_cast<unsigned int>(disc.m_ySteps.m_data.size()),
											static_cast<unsigned int>(disc.m_zSteps.m_data.size()), assignments,
											HyrProjectHandler::instance().project().m_materials.m_materialReferences,
											grid);
}

} // namespace


HyrDiscDialog::HyrDiscDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
	m_autoDisc(true),
	m_direction(1),
	m_ui(new Ui::HyrDiscDialog)
{
	// an empty range until edit(): every computation before it does nothing
	const unsigned int none = std::numeric_limits<unsigned int>::max();
	// The end 0 lies below the start, which makes checkInput() return false. This has to come
	// before setupUi(), which connects the slots by name, and before the slots called by hand
	// below.
	m_range.set(none, none, none, 0, 0, 0);

	m_ui->setupUi(this);
	m_ui->widgetDiscPreview->setDialog(this);

	const double largest = std::numeric_limits<double>::max();
	const KOR::Unit metre("m");
	m_ui->lineEditMinWidth->setup(m_ui->comboBoxMinWidthUnit, metre, 0, largest,
								  tr("Minimum grid dimension must be larger than 0."), false, false);
	m_ui->lineEditMinWidth->setFromParameter(KOR::Parameter("MinStepSize", 1, "mm"));
	m_ui->lineEditMaxWidth->setup(m_ui->comboBoxMaxWidthUnit, metre, 0, largest,
								  tr("Maximum grid dimension must be larger than 0."), false, false);
	m_ui->lineEditMaxWidth->setFromParameter(KOR::Parameter("MaxStepSize", 50, "mm"));
	m_ui->lineEditEquiElementSize->setup(m_ui->comboBoxEquiUnit, metre, 0, largest,
		tr("Size to be used for elements must be > 0 and smaller than 1/3 of selected range."), false, false);
	// the size of the count's elements is a quotient: shown without its rounding noise (the
	// grid divides the distance into as many equal steps as the size gives, so it stays the same)
	m_ui->lineEditEquiElementSize->setFormat('g', QtVela::Locale::SHOWN_DIGITS);
	m_ui->lineEditEquiElementSize->setFromParameter(KOR::Parameter("StepSize", 1, "mm"));
	// The entries carry unit ids as data, which on_spinBoxEquiElementCount_valueChanged() relies
	// on as well. findData() gives -1 when no entry matches, and the current unit then stays.
	const int mm = m_ui->comboBoxEquiUnit->findData(KOR::Unit("mm").id());
	if (mm >= 0)
		m_ui->comboBoxEquiUnit->setCurrentIndex(mm);
	m_ui->lineEditDetail->setup(1, largest, tr("Stretch factor must be larger than 1."), false, false);

	m_ui->lineEditDetail->setValue(1.3);
	// Setting the value from code does not emit editingFinished, so the slot is called by hand to
	// bring the slider into line with 1.3.
	on_lineEditDetail_editingFinished();
	// The signal comes only with a change, so the call by hand sets the enabled states that fit
	// the form's initial choice.
	on_radioButtonVariable_toggled(m_ui->radioButtonVariable->isChecked());

	// The button box emits accepted() for OK but not for Apply, hence the separate connection.
	connect(m_ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked,
			this, &HyrDiscDialog::onDiscretizationApplied);
	// The hidden box keeps its state, and discretize() still reads it for the last argument of the
	// variable-step algorithms.
	m_ui->checkBoxAnalyticalStretchFunction->hide();
}


HyrDiscDialog::~HyrDiscDialog() {
	delete m_ui;
}


int HyrDiscDialog::edit(bool autoDisc, int direction, const HYGRION::Range & range) {
	// Mode, direction and range come first, because the slots called further down already compute
	// with them.
	m_autoDisc = autoDisc;
	m_direction = direction;
	m_range = range;

	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (m_autoDisc) {
		m_ui->stackedWidget->setCurrentIndex(1);
		const HYGRION::Disc & disc = handler.project().m_discretization;
		m_ui->checkBoxXDir->setChecked(disc.m_xSteps.m_data.size() > 1);
		m_ui->checkBoxYDir->setChecked(disc.m_ySteps.m_data.size() > 1);
		const bool is3D = disc.geometry() == HYGRION::Disc::GEOMETRY_3D;
		m_ui->checkBoxZDir->setEnabled(is3D);
		m_ui->checkBoxZDir->setChecked(is3D);
		// setChecked() does not emit clicked(), so the rule that one direction stays checked is
		// applied by hand. A grid of a single column and row leaves all boxes unchecked, and this
		// call then checks X.
		if (!m_ui->checkBoxYDir->isChecked())
			on_checkBoxYDir_clicked();
		m_ui->lineEditGridDistance->clear();
		// A manual run with equal steps may have disabled this group, but automatic runs read
		// minimum, maximum and stretch factor whichever radio button is set.
		m_ui->groupBoxVariableGridOptions->setEnabled(true);
	}
	else {
		m_ui->stackedWidget->setCurrentIndex(0);
		if (m_direction == 1) {
			m_ui->checkBoxLeft->setText(tr("Left"));
			m_ui->checkBoxRight->setText(tr("Right"));
		}
		else {
			m_ui->checkBoxLeft->setText(tr("Top"));
			m_ui->checkBoxRight->setText(tr("Bottom"));
		}
		// the element size always follows the new distance, also when the count stays 3
		{
			// With the signal blocked, the slot runs exactly once through the call below. Left to
			// the signal, it would not run at all when the count is 3 already.
			const QSignalBlocker blocker(m_ui->spinBoxEquiElementCount);
			m_ui->spinBoxEquiElementCount->setValue(3);
		}
		on_spinBoxEquiElementCount_valueChanged(m_ui->spinBoxEquiElementCount->value());
		m_ui->lineEditGridDistance->setText(tr("%1 m").arg(QtVela::Locale().shownNumber(selectedDistance())));
		m_ui->lineEditGridDistance->setToolTip(m_ui->lineEditGridDistance->text());
	}

	// two thirds of the screen's available area, centred on it
	if (QScreen * screen = screen_for_widget(this)) {
		const QRect area = screen->availableGeometry();
		const QSize minimum = minimumSizeHint();
		const QSize size(std::max(2 * area.width() / 3, minimum.width()),
						 std::max(2 * area.height() / 3, minimum.height()));
		resize(size);
		move(area.center() - QPoint(size.width() / 2, size.height() / 2));
	}

	// The first candidate and its statistics are ready before the dialog shows; exec() returns
	// only after it has been closed.
	discretize();
	return exec();
}


void HyrDiscDialog::discretize() {
	const char * const FUNC_ID = "[HyrDiscDialog::discretize]";
	// Invalid input ends the run before the reset, so the last candidate and its statistics stay
	// while the label names the error.
	if (!checkInput(true))
		return;
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;

	// Each run starts from the project's grid and not from the last candidate; otherwise every
	// change of a setting would refine a grid that is refined already.
	resetCandidate();
	const int dirs = directions();
	KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> grid;
	bool computed = false;
	try {
		fillAssignmentGrid(m_disc, m_assignments, grid);
		HYGRION::Disc::removeDisc(grid, m_disc.m_xSteps.m_data, m_disc.m_ySteps.m_data, m_disc.m_zSteps.m_data,
								  m_assignments, dirs, m_newRange);
		// removeDisc() works on the step lists, assignments and range of the candidate. The
		// assignment grid is filled again from them, since autoDisc() needs one whose element
		// counts match the lists.
		fillAssignmentGrid(m_disc, m_assignments, grid);
		computed = true;
	}
	catch (KOR::Exception & ex) {
		// an assignment outside the grid, for instance: its own message says what to mend
		KOR::KOR_Message(ex.msgStack(), KOR::MSG_ERROR, FUNC_ID, 2);
		// The exception may have left the candidate half changed. resetCandidate() does not touch
		// the label, so a message may be set before or after it.
		resetCandidate();
		m_ui->labelErrorText->setText(QString::fromStdString(ex.what()));
	}

	if (computed) {
		const QString tooFine = tr("The resulting grid would be too fine (memory consumption too large). "
								   "Discretization is not possible with the current settings.");
		try {
			const double minimum = m_ui->lineEditMinWidth->toParameter("MinStepSize").value;
			const double maximum = m_ui->lineEditMaxWidth->toParameter("MaxStepSize").value;
			const double stretch = m_ui->lineEditDetail->value();
			const bool numeric = !m_ui->checkBoxAnalyticalStretchFunction->isChecked();
			// Asked before any algorithm runs, because a tiny maximum would make the step lists
			// themselves huge; the check on the finished grid would come too late.
			if (variableStepsExceedLimit(maximum)) {
				// no step is wider than the maximum: the step lists alone would be too long
				resetCandidate();
				m_ui->labelErrorText->setText(tooFine);
			}
			else if (m_autoDisc) {
				HYGRION::Disc::autoDisc(grid, m_disc.m_xSteps.m_data, m_disc.m_ySteps.m_data, m_disc.m_zSteps.m_data,
										m_assignments, dirs, m_newRange, minimum, maximum, stretch, numeric);
				// A range of one column and one row after an automatic run is taken to mean that
				// nothing was refined in the plane, and the project's grid becomes the candidate
				// again.
				if (m_newRange.x1 == m_newRange.x2 && m_newRange.y1 == m_newRange.y2) {
					m_ui->labelErrorText->setText(tr("Either material assignments are missing or no definitions/"
						"interfaces are assigned. Consequently, the grid will not be clustered anywhere. "
						"Auto-discretization is not possible."));
					resetCandidate();
				}
			}
			else if (m_ui->radioButtonVariable->isChecked()) {
				// rows count from the bottom: "Bottom" (the second box) is their first end
				const bool first = m_ui->checkBoxLeft->isChecked();
				const bool second = m_ui->checkBoxRight->isChecked();
				// Both boxes checked keep this mode. With only "Top" checked for rows, first is
				// true and second false, which gives MODE_UPPER_SIDE, as the top rows have the
				// highest indices.
				HYGRION::Disc::mode_t mode = HYGRION::Disc::MODE_BOTH_SIDES;
				if (first && !second)
					mode = m_direction == 1 ? HYGRION::Disc::MODE_LOWER_SIDE : HYGRION::Disc::MODE_UPPER_SIDE;
				else if (!first && second)
					mode = m_direction == 1 ? HYGRION::Disc::MODE_UPPER_SIDE : HYGRION::Disc::MODE_LOWER_SIDE;
				HYGRION::Disc::manualDisc(m_disc.m_xSteps.m_data, m_disc.m_ySteps.m_data, m_disc.m_zSteps.m_data,
										  m_assignments, dirs, m_newRange, false, mode, minimum, maximum, stretch,
										  numeric);
			}
			else {
				// Equal steps pass their size in the place of the minimum; maximum and stretch
				// factor are unused here and passed as 0.
				const double size = m_ui->lineEditEquiElementSize->toParameter("EquiStepSize").value;
				HYGRION::Disc::manualDisc(m_disc.m_xSteps.m_data, m_disc.m_ySteps.m_data, m_disc.m_zSteps.m_data,
										  m_assignments, dirs, m_newRange, true, HYGRION::Disc::MODE_NONE, size, 0, 0,
										  false);
			}
		}
		catch (KOR::Exception & ex) {
			KOR::KOR_Message(ex.msgStack(), KOR::MSG_ERROR, FUNC_ID, 2);
			resetCandidate();
			m_ui->labelErrorText->setText(tr("The discretization algorithms failed for the selected input values, "
				"most likely because the minimum grid size was selected too large. Please adjust the parameters!"));
		}

		// the guard comes before the candidate's assignment grid is built
		const std::uint64_t nx = m_disc.m_xSteps.m_data.size();
		const std::uint64_t ny = m_disc.m_ySteps.m_data.size();
		const std::uint64_t nz = m_disc.m_zSteps.m_data.size();
		// 500 x 500 elements fail the plane limit with 250000; 400 x 400 x 200 pass it with 160000
		// but fail the total with 32 million. The second product is formed only when the plane is
		// within its limit, which keeps it small.
		if (nx * ny > MAX_PLANE_ELEMENTS || nx * ny * nz > MAX_ELEMENTS) {
			resetCandidate();
			m_ui->labelErrorText->setText(tooFine);
		}
	}

	try {
		// The grid filled before the algorithm no longer matches the candidate, whether that was
		// refined or reset, and the statistics count its elements.
		fillAssignmentGrid(m_disc, m_assignments, grid);
	}
	catch (KOR::Exception &) {
		// reported above: the project's own assignments do not fit its grid; the used count
		// covers what could be entered
	}
	updateStatistics(grid);
}


// Estimates the least number of steps per direction as extent divided by maximum: 300 m at 1 mm
// need at least 300000 steps and exceed the limit. The maximum must be positive, which
// checkInput() has ensured. Equal steps do not use it, so the estimate does not apply to them.
bool HyrDiscDialog::variableStepsExceedLimit(double maximum) const {
	if (!m_autoDisc && !m_ui->radioButtonVariable->isChecked())
		return false;
	const HYGRION::Disc & disc = HyrProjectHandler::instance().project().m_discretization;
	const int dirs = directions();
	const std::vector<double> * steps[] = { &disc.m_xSteps.m_data, &disc.m_ySteps.m_data, &disc.m_zSteps.m_data };
	for (int d = 0; d < 3; ++d) {
		// Relies on DIR_X, DIR_Y and DIR_Z being the bits 0, 1 and 2, in the order of the step
		// lists above.
		if ((dirs & (1 << d)) == 0)
			continue;
		// manual runs split the range, automatic ones the whole grid
		double extent = 0;
		// The list's size is one past its last index, but stepSum() stops at the end of the list.
		if (m_autoDisc)
			extent = stepSum(*steps[d], 0, static_cast<unsigned int>(steps[d]->size()));
		else
			extent = selectedDistance();
		if (extent / maximum > static_cast<double>(MAX_PLANE_ELEMENTS))
			return true;
	}
	return false;
}


bool HyrDiscDialog::checkInput(bool inLabel) {
	m_ui->labelErrorText->clear();
	// An empty range is no input error: it ends the check without a message.
	if (m_range.x2 < m_range.x1 || m_range.y2 < m_range.y1 || m_range.z2 < m_range.z1)
		return false;

	// Manual runs with equal steps read only the element size, so invalid entries in the fields
	// for variable steps must not stop them.
	if (!m_autoDisc && !m_ui->radioButtonVariable->isChecked()) {
		if (!m_ui->lineEditEquiElementSize->isValid()) {
			reportInvalid(inLabel, tr("Invalid input for equidistant element size."), m_ui->lineEditEquiElementSize);
			return false;
		}
		return true;
	}
	if (!m_ui->lineEditMinWidth->isValid()) {
		reportInvalid(inLabel, tr("Invalid input for minimum grid dimension."), m_ui->lineEditMinWidth);
		return false;
	}
	if (!m_ui->lineEditMaxWidth->isValid()) {
		reportInvalid(inLabel, tr("Invalid input for maximum grid dimension."), m_ui->lineEditMaxWidth);
		return false;
	}
	const double minimum = m_ui->lineEditMinWidth->toParameter("MinGrid").value;
	const double maximum = m_ui->lineEditMaxWidth->toParameter("MaxGrid").value;
	// Equal values are refused too, and the negated comparison also catches a value that is not a
	// number.
	if (!(minimum < maximum)) {
		reportInvalid(inLabel, tr("Maximum grid dimension must be larger than minimum grid dimension."),
					  m_ui->lineEditMaxWidth);
		return false;
	}
	if (!m_ui->lineEditDetail->isValid()) {
		reportInvalid(inLabel, tr("Invalid input for stretch factor."), m_ui->lineEditDetail);
		return false;
	}
	return true;
}


int HyrDiscDialog::directions() const {
	if (!m_autoDisc)
		return m_direction == 1 ? HYGRION::Disc::DIR_X : HYGRION::Disc::DIR_Y;
	// Stays 0 when no box is checked; the slots of the boxes use that to notice that the last one
	// was cleared.
	int flags = 0;
	if (m_ui->checkBoxXDir->isChecked())
		flags |= HYGRION::Disc::DIR_X;
	if (m_ui->checkBoxYDir->isChecked())
		flags |= HYGRION::Disc::DIR_Y;
	if (m_ui->checkBoxZDir->isChecked())
		flags |= HYGRION::Disc::DIR_Z;
	return flags;
}


double HyrDiscDialog::selectedDistance() const {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return 0;
	// Measured in the project's grid with m_range, not in the candidate, so the distance does not
	// depend on earlier runs.
	const HYGRION::Disc & disc = handler.project().m_discretization;
	if (m_direction == 1)
		return m_range.x1 > m_range.x2 ? 0 : stepSum(disc.m_xSteps.m_data, m_range.x1, m_range.x2);
	return m_range.y1 > m_range.y2 ? 0 : stepSum(disc.m_ySteps.m_data, m_range.y1, m_range.y2);
}


// Both ends are included and indices past the list are ignored: steps 0.1, 0.2, 0.3 from 1 to 5
// sum to 0.5.
double HyrDiscDialog::stepSum(const std::vector<double> & steps, unsigned int first, unsigned int last) {
	double sum = 0;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i)
		sum += steps[i];
	return sum;
}


void HyrDiscDialog::accept() {
	if (checkInput(false))
		QDialog::accept();
}


void HyrDiscDialog::on_checkBoxXDir_clicked() {
	// Clearing the last checked direction switches to another one, here from X to Y; Y and Z fall
	// back to X.
	keepOneChecked(directions() == 0, m_ui->checkBoxYDir);
}


void HyrDiscDialog::on_checkBoxYDir_clicked() {
	keepOneChecked(directions() == 0, m_ui->checkBoxXDir);
}


void HyrDiscDialog::on_checkBoxZDir_clicked() {
	keepOneChecked(directions() == 0, m_ui->checkBoxXDir);
}


void HyrDiscDialog::on_checkBoxLeft_clicked() {
	keepOneChecked(!m_ui->checkBoxRight->isChecked(), m_ui->checkBoxRight);
}


void HyrDiscDialog::on_checkBoxRight_clicked() {
	keepOneChecked(!m_ui->checkBoxLeft->isChecked(), m_ui->checkBoxLeft);
}


void HyrDiscDialog::on_radioButtonVariable_toggled(bool checked) {
	m_ui->groupBoxVariableGridOptions->setEnabled(checked);
	m_ui->checkBoxLeft->setEnabled(checked);
	m_ui->checkBoxRight->setEnabled(checked);
	m_ui->labelEquiElementCount->setEnabled(!checked);
	m_ui->spinBoxEquiElementCount->setEnabled(!checked);
	m_ui->labelEquiElementSize->setEnabled(!checked);
	m_ui->lineEditEquiElementSize->setEnabled(!checked);
	m_ui->comboBoxEquiUnit->setEnabled(!checked);
	discretize();
}


void HyrDiscDialog::on_horizontalSliderDetail_valueChanged(int value) {
	// Maps the positions from 0 to the maximum onto factors from 1 to 4: position 50 of 100 gives
	// 2.5. The 3.0 keeps the division from being an integer one.
	const double stretch = value * 3.0 / m_ui->horizontalSliderDetail->maximum() + 1;
	m_ui->lineEditDetail->setText(QString("%L1").arg(stretch, 0, 'f', 3));
	// the text setter validates; this stores the value of a valid entry
	m_ui->lineEditDetail->isValid();
	discretize();
}


void HyrDiscDialog::on_lineEditDetail_editingFinished() {
	if (!m_ui->lineEditDetail->isValid()) {
		checkInput(true);
		return;
	}
	// The inverse of the slider's formula: 2.5 gives position 50 of 100. A factor of 10 would give
	// 300 and is cut to 100; a huge one would not fit into an int at all.
	const QSlider * slider = m_ui->horizontalSliderDetail;
	// limited before the conversion: the slider takes no more than its maximum anyway
	const double position = std::min((m_ui->lineEditDetail->value() - 1) / 3 * slider->maximum(),
									 static_cast<double>(slider->maximum()));
	{
		// Without the blocker the slider's slot would replace the typed factor by the one of the
		// whole position: 1.337 gives position 11 of 100 and would come back as 1.330.
		const QSignalBlocker blocker(m_ui->horizontalSliderDetail);
		m_ui->horizontalSliderDetail->setValue(static_cast<int>(position));
	}
	discretize();
}


void HyrDiscDialog::on_lineEditMinWidth_editingFinished() {
	discretize();
}


void HyrDiscDialog::on_lineEditMaxWidth_editingFinished() {
	discretize();
}


void HyrDiscDialog::on_checkBoxAnalyticalStretchFunction_clicked() {
	discretize();
}


void HyrDiscDialog::on_spinBoxEquiElementCount_valueChanged(int count) {
	// The limit of 1 prevents a division by zero. A distance of 0.3 m and a count of 3 give 0.1 m,
	// which the field shows as 100 when the unit is mm.
	double size = selectedDistance() / std::max(count, 1);
	// shown in the unit chosen in the combo box
	const QVariant unitId = m_ui->comboBoxEquiUnit->currentData();
	// Without a current entry the data is invalid and the size stays in metres.
	if (unitId.isValid()) {
		try {
			KOR::UnitList::instance().convert(KOR::Unit("m"), KOR::Unit(unitId.toUInt()), size);
		}
		catch (KOR::Exception &) {
			// the combo box lists only length units; nothing to convert otherwise
		}
	}
	m_ui->lineEditEquiElementSize->setValue(size);
	discretize();
}


void HyrDiscDialog::on_lineEditEquiElementSize_editingFinished() {
	if (!m_ui->lineEditEquiElementSize->isValid()) {
		checkInput(true);
		return;
	}
	const double size = m_ui->lineEditEquiElementSize->toParameter("StepSize").value;
	const double distance = selectedDistance();
	if (!(size > 0 && size < distance))
		return;
	// limited before the conversion; the spin box keeps its own range
	const double count = std::min(std::floor(distance / size + 0.5),
								  static_cast<double>(m_ui->spinBoxEquiElementCount->maximum()));
	{
		const QSignalBlocker blocker(m_ui->spinBoxEquiElementCount);
		m_ui->spinBoxEquiElementCount->setValue(std::max(1, static_cast<int>(count)));
	}
	// Writes back the size that fits the rounded count: 30 mm on 0.1 m gives 3.33, so 3 elements
	// of 33.3 mm. The call by hand does this also when the count has not changed.
	on_spinBoxEquiElementCount_valueChanged(m_ui->spinBoxEquiElementCount->value());
}


void HyrDiscDialog::onDiscretizationApplied() {
	if (!checkInput(false))
		return;
	// Copied before the signal, because a connected slot may lead back to discretize(), which
	// overwrites m_newRange.
	const HYGRION::Range applied = m_newRange;
	emit discretizationApplied();
	// The same stretch now has other indices: a single column 2 split into 5 becomes columns 2 to
	// 6. This relies on the receivers having put the candidate into the project, as m_range counts
	// in the project's grid.
	m_range = applied;
}


void HyrDiscDialog::keepOneChecked(bool noneChecked, QCheckBox * other) {
	if (noneChecked) {
		// setChecked() emits toggled() but not clicked(), so the slot of the other box does not
		// run and the grid is computed only once.
		other->setChecked(true);
		// the box is drawn checked before the computation blocks the dialog
		QCoreApplication::processEvents();
	}
	discretize();
}


void HyrDiscDialog::resetCandidate() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	m_disc = project.m_discretization;
	m_assignments = project.m_assignments.m_assignmentList;
	// The algorithms change m_newRange along with the grid; m_range stays as the selection to
	// start from.
	m_newRange = m_range;
}


void HyrDiscDialog::reportInvalid(bool inLabel, const QString & message, QWidget * field) {
	if (inLabel) {
		m_ui->labelErrorText->setText(message);
		return;
	}
	QMessageBox::critical(this, tr("Invalid input"), message);
	// Only a line edit can have its text selected; any other widget just gets the focus. In label
	// mode the focus stays where the user is working.
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(field))
		edit->selectAll();
	field->setFocus(Qt::OtherFocusReason);
}


void HyrDiscDialog::updateStatistics(const KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> & grid) {
	const HYGRION::Range & r = m_newRange;
	double minX, maxX, minY, maxY, minZ, maxZ;
	stepExtremes(m_disc.m_xSteps.m_data, r.x1, r.x2, minX, maxX);
	stepExtremes(m_disc.m_ySteps.m_data, r.y1, r.y2, minY, maxY);
	stepExtremes(m_disc.m_zSteps.m_data, r.z1, r.z2, minZ, maxZ);
	// Cast first, so that the product is formed in 64 bits even where size_t has 32.
	const std::uint64_t total = static_cast<std::uint64_t>(m_disc.m_xSteps.m_data.size())
								* m_disc.m_ySteps.m_data.size() * m_disc.m_zSteps.m_data.size();
	std::uint64_t used = 0;
	for (unsigned int k = 0; k < grid.sizeZ(); ++k)
		for (unsigned int j = 0; j < grid.sizeY(); ++j)
			for (unsigned int i = 0; i < grid.sizeX(); ++i)
				if (grid(i, j, k).m_materialRef != nullptr)
					++used;
	// Counts cover the whole candidate, while the step sizes cover only its new range. A grid of
	// 10 x 5 x 1 with 8 elements lacking a material shows 50/42.
	m_ui->lineEditGridCount->setText(QString("%1/%2").arg(total).arg(used));
	// sums and quotients of steps: shown without their rounding noise, whole in the tool tip
	const QtVela::Locale locale;
	m_ui->lineEditGridMinDim->setText(QString("%1/%2/%3").arg(locale.shownNumber(minX), locale.shownNumber(minY),
															  locale.shownNumber(minZ)));
	m_ui->lineEditGridMaxDim->setText(QString("%1/%2/%3").arg(locale.shownNumber(maxX), locale.shownNumber(maxY),
															  locale.shownNumber(maxZ)));
	for (QLineEdit * field : { m_ui->lineEditGridCount, m_ui->lineEditGridMinDim, m_ui->lineEditGridMaxDim }) {
		field->setToolTip(field->text());
		// wide enough for the whole text (the form's 140 pixels at least); right-aligned, a
		// narrower field would hide the first direction
		field->setMinimumWidth(std::max(MIN_STATISTICS_WIDTH, QtVela::lineEditWidthForText(field, field->text())));
	}
	// Only schedules a repaint, which happens once control is back in the event loop.
	m_ui->widgetDiscPreview->update();
}
