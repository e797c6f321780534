/*
 * Collects the calculation type and the time frame of a new project and writes them into its
 * initialisation data. The texts in the form are the only state: startTime() parses the start anew
 * for the completeness check, the shown end date and the stored values. Edits of start or duration
 * make the wizard ask isComplete() again, while the end date follows only when an edit is
 * finished. storeCalculationType() relies on the page being complete.
 */
#include "HyrNewProjectWPCalculationType.h"
#include "ui_HyrNewProjectWPCalculationType.h"

#include <limits>

#include <QPalette>
#include <QSignalBlocker>

#include <KOR_Time.h>
#include <KOR_Unit.h>

#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>

#include "DateTimeValidator.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrWizardSeed.h"

namespace {

/*! Five years of 365 days in s. */
const double DEFAULT_DURATION = 5 * 365 * 86400.0;

/*! The start date text as time; the invalid time when it cannot be read. */
KOR::Time startTime(const QString & text) {
	// Checking, showing and storing share this parser, so the time stored is the one that
	// isComplete() accepted.
	KOR::Time t = KOR::Time::fromDateTimeFormat(text.toUtf8().toStdString());
	// a day beyond the end of December counts into the next year
	if (t.isValid())
		t.adjustYear();
	return t;
}

} // namespace


HyrNewProjectWPCalculationType::HyrNewProjectWPCalculationType(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPCalculationType)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Calculation setup"));
	setSubTitle(tr("Please select the type of simulation you want to perform. Further settings, such as the ice "
				   "calculation, can be made later in the simulation settings."));
	m_ui->radioButtonHygrothermalSimulation->setChecked(true);

	registerField("thermalCalculation", m_ui->radioButtonPureThermal);
	registerField("hygrothermalCalculation", m_ui->radioButtonHygrothermalSimulation);

	// only positive durations are valid
	m_ui->lineEditDuration->setup(m_ui->comboBoxUnitDuration, KOR::Unit("s"), 0, std::numeric_limits<double>::max(),
								  tr("Duration of the simulation."), false, false);
	m_ui->lineEditStartDate->setValidator(new DateTimeValidator(m_ui->lineEditStartDate));
	m_ui->lineEditEndDate->setValidator(new DateTimeValidator(m_ui->lineEditEndDate));

	// every edit of start or duration decides anew whether Next and Finish are available
	connect(m_ui->lineEditStartDate, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
	connect(m_ui->lineEditDuration, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);

	setDefaultTimeFrame();
}


HyrNewProjectWPCalculationType::~HyrNewProjectWPCalculationType() {
	delete m_ui;
}


// The base class would reset the registered fields to their initial values here, so this override
// must stay although it is empty.
void HyrNewProjectWPCalculationType::cleanupPage() {
}


bool HyrNewProjectWPCalculationType::isComplete() const {
	return startTime(m_ui->lineEditStartDate->text()).isValid() && m_ui->lineEditDuration->isValid();
}


void HyrNewProjectWPCalculationType::setFromSeed(const HyrWizardSeed & seed) {
	// The checked button of an exclusive pair ignores setChecked(false). For a thermal seed it is
	// therefore the second call that switches the selection, and both calls are needed.
	m_ui->radioButtonHygrothermalSimulation->setChecked(seed.m_hygrothermal);
	m_ui->radioButtonPureThermal->setChecked(!seed.m_hygrothermal);
}


void HyrNewProjectWPCalculationType::setDefaultTimeFrame() {
	{
		// Without the blockers the start and duration texts would each emit completeChanged()
		// while the time frame is only half set. They end with the inner block, and one signal
		// follows.
		const QSignalBlocker blockStart(m_ui->lineEditStartDate);
		const QSignalBlocker blockEnd(m_ui->lineEditEndDate);
		const QSignalBlocker blockDuration(m_ui->lineEditDuration);
		KOR::Time t(2020, 0);
		m_ui->lineEditStartDate->setText(QString::fromStdString(t.toDateTimeFormat('.')));
		// The end comes from the constant, not from the duration field: 5 * 365 * 86400 =
		// 157680000 s. It must be changed together with the 5 a set below.
		t += DEFAULT_DURATION;
		m_ui->lineEditEndDate->setText(QString::fromStdString(t.toDateTimeFormat('.')));
		m_ui->lineEditDuration->setFromParameter(KOR::Parameter("Duration", 5, "a"));
		// setText() does not validate: the colour of an earlier invalid entry goes here
		m_ui->lineEditStartDate->setPalette(QPalette());
		m_ui->lineEditEndDate->setPalette(QPalette());
	}
	emit completeChanged();
}


void HyrNewProjectWPCalculationType::storeCalculationType(HYGRION::Init & init) const {
	init.m_balanceEquationModule = std::string("BE") + (m_ui->radioButtonPureThermal->isChecked() ? "Heat" : "HeatMoisture");
	// Not checked again: the start is readable as long as the page is complete.
	const KOR::Time start = startTime(m_ui->lineEditStartDate->text());
	init.m_intPara[HYGRION::Init::SIP_START_YEAR].set(
		HYGRION::KeywordList::Keyword("Init::intpara_t", HYGRION::Init::SIP_START_YEAR), start.m_year);
	// The start is split into the year and the seconds within it: 2 January 2020 0:00:00 gives the
	// year 2020 and 86400 s.
	init.m_interval.m_para[HYGRION::Interval::P_START] =
		KOR::Parameter(HYGRION::KeywordList::Keyword("Interval::para_t", HYGRION::Interval::P_START), start.m_sec, "s");
	// The duration alone fixes the end of the interval; an end already present in 'init' must not
	// remain beside it.
	init.m_interval.m_para[HYGRION::Interval::P_END].clear();
	init.m_interval.m_para[HYGRION::Interval::P_DURATION] =
		m_ui->lineEditDuration->toParameter(HYGRION::KeywordList::Keyword("Interval::para_t", HYGRION::Interval::P_DURATION));
}


void HyrNewProjectWPCalculationType::on_lineEditStartDate_editingFinished() {
	updateEndDate();
}


void HyrNewProjectWPCalculationType::on_lineEditDuration_editingFinishedSuccessfully() {
	updateEndDate();
}


void HyrNewProjectWPCalculationType::updateEndDate() {
	KOR::Time t = startTime(m_ui->lineEditStartDate->text());
	// The end date shown before stays until both entries are valid again.
	if (!t.isValid() || !m_ui->lineEditDuration->isValid())
		return;
	// the duration in its selected unit, converted to s through the unit table
	t += m_ui->lineEditDuration->toParameter("Duration").value;
	// With a start of 1 January 2020 0:00:00 and a duration of 2 d, 172800 s are added and 3
	// January 2020 is shown.
	m_ui->lineEditEndDate->setText(QString::fromStdString(t.toDateTimeFormat('.')));
}
