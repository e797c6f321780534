/*
 * Builds a window with two tabs, one listing physical constants as text, the other showing a
 * quantity table. The constructor does all the work: it creates the widgets, has the table set up
 * its model, and then appends the constants line by line. Values are read from the KOR constants
 * rather than typed in, so the list follows them, while names and units are literal text that must
 * be kept in step by hand.
 */
#include "HyrConstantsWidget.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <KOR_Constants.h>

#include <QtVela_Locale.h>

#include "HyrQuantityTableView.h"

// The window flags give the dialog minimise and maximise buttons, so the long lists can be
// enlarged.
HyrConstantsWidget::HyrConstantsWidget(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
	setObjectName("HyrConstantsWidget");
	resize(1089, 700);
	setWindowTitle(tr("Built-in constants and definitions"));
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout_2");
	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setObjectName("tabWidget");
	lay->addWidget(m_tabWidget);

	QWidget * tabConstants = new QWidget(m_tabWidget);
	tabConstants->setObjectName("tabConstants");
	QVBoxLayout * constantsLay = new QVBoxLayout(tabConstants);
	constantsLay->setObjectName("verticalLayout_3");
	m_constantsText = new QPlainTextEdit(tabConstants);
	m_constantsText->setObjectName("plainTextEditConstants");
	constantsLay->addWidget(m_constantsText);
	m_tabWidget->addTab(tabConstants, tr("Constants"));

	QWidget * tabQuantities = new QWidget(m_tabWidget);
	tabQuantities->setObjectName("tabQuantities");
	QVBoxLayout * quantitiesLay = new QVBoxLayout(tabQuantities);
	quantitiesLay->setObjectName("verticalLayout");
	m_quantities = new HyrQuantityTableView(tabQuantities);
	m_quantities->setObjectName("tableWidgetQuantities");
	quantitiesLay->addWidget(m_quantities);
	m_tabWidget->addTab(tabQuantities, tr("Quantities"));

	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	lay->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	// The Close button has the reject role, so it ends the dialog through this connection.
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	setTabOrder(m_tabWidget, m_constantsText);
	setTabOrder(m_constantsText, m_quantities);
	m_tabWidget->setCurrentIndex(0);

	m_quantities->setupModel();

	// The format strings below pad the names with spaces; only a fixed-width font keeps the equals
	// signs in one column.
	QFont mono;
	mono.setFamily("Monospace");
	m_constantsText->setFont(mono);

	// names and units stay as the code has them; the values are in the program's number locale
	// and the descriptions in its language; blank paragraphs separate the groups
	const QString blank("\n");
	QPlainTextEdit * t = m_constantsText;
	// The text is formatted once, here, so a later change of language or number format does not
	// reach a dialog that is already open.
	const QtVela::Locale locale;
	// Six significant digits in the shorter of plain and exponent form: pi shows as 3.14159, while
	// 1234567 would need an exponent.
	auto number = [&locale](double value) { return locale.toString(value, 'g', 6); };
	auto line = [t, &number](const char * format, double value, const QString & description) {
		// Both arguments are filled in by one call, so a percent sign followed by a digit in a
		// translated description is not taken for a placeholder, as it could be with two chained
		// calls. The format must contain both %1 and %2.
		t->appendPlainText(QString(format).arg(number(value), description));
	};
	// These four lines have no description, so they bypass the helper, whose second argument would
	// find no place.
	t->appendPlainText(QString("PI            = %1").arg(number(KOR::PI)));
	// Fixed notation with ten decimals keeps a very small value free of an exponent: 5.67e-8 reads
	// 0.0000000567.
	t->appendPlainText(QString("BOLTZMANN     = %1 W/m2K4").arg(locale.toString(KOR::BOLTZMANN, 'f', 10)));
	t->appendPlainText(QString("FARADAY       = %1 sA/mol").arg(number(KOR::FARADAY)));
	t->appendPlainText(QString("GRAVITY       = %1 m/s2").arg(number(KOR::GRAVITY)));
	line("R_IDEAL_GAS   = %1 J/molK - %2", KOR::R_IDEAL_GAS, tr("Universal gas constant"));
	line("R_VAPOR       = %1 J/kgK - %2", KOR::R_VAPOR, tr("Gas constant for water vapor (or in kgm2/s2kgK or m2/s2K)"));
	line("R_AIR         = %1 J/kgK - %2 ", KOR::R_AIR, tr("Gas constant for dry air"));
	// appendPlainText() already begins a new paragraph, and the newline adds another, so two empty
	// lines separate the groups.
	t->appendPlainText(blank);
	line("RHO_W         = %1 kg/m3 - %2)", KOR::RHO_W, tr("Density of water"));
	// The formula belongs to the format and not to the tr() text, so its identifiers stay the same
	// in every language.
	line("RHO_AIR       = %1 kg/m3 - %2, RHO_AIR = GASPRESS_REF/(R_AIR*T_REF_20)", KOR::RHO_AIR, tr("Density of air at 20 degC"));
	line("RHO_ICE       = %1 kg/m3 - %2", KOR::RHO_ICE, tr("Density of water ice at 0 degC"));
	t->appendPlainText(blank);
	line("C_WATER       = %1 J/kgK - %2", KOR::C_WATER, tr("Specific heat capacity of the liquid water"));
	line("C_ICE         = %1 J/kgK - %2", KOR::C_ICE, tr("Specific heat capacity of the ice"));
	line("C_VAPOR       = %1 J/kgK - %2", KOR::C_VAPOR, tr("Specific heat capacity of the water vapor"));
	line("C_AIR         = %1 J/kgK - %2", KOR::C_AIR, tr("Specific heat capacity of dry air"));
	t->appendPlainText(blank);
	line("H_EVAP        = %1 J/kg - %2", KOR::H_EVAP, tr("Specific heat of evaporation of water vapor (w.r.t. 0K)"));
	line("H_FREEZE      = %1 J/kg - %2", KOR::H_FREEZE, tr("Specific heat of crystallization of ice (w.r.t. 0K)"));
	t->appendPlainText(blank);
	line("GASPRESS_REF  = %1 Pa - %2", KOR::GASPRESS_REF, tr("Reference gas/air pressure"));
	line("T_DEFAULT     = %1 K - %2", KOR::T_DEFAULT, tr("Temperature used for isothermal calculations"));
	line("T_REF_23      = %1 K - %2", KOR::T_REF_23, tr("Reference temperature"));
	line("DV_AIR        = %1 m2/s - %2", KOR::DV_AIR, tr("Water vapor diffusivity in air at reference temperature"));
}
