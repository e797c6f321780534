/*
 * Translates between the appearance settings and the controls. updateUi() loads the controls, the
 * slots keep the percentages and the colour preview in step while the user edits, and
 * storeConfig() writes everything back. Each colour is split over two controls and put together
 * again by colorWithAlpha(), for the preview as well as for storing. The combo boxes carry the
 * stored value as item data, so lookups do not depend on the shown text.
 */
#include "HyrPreferencesPageAppearance.h"
#include "ui_HyrPreferencesPageAppearance.h"

#include <algorithm>
#include <vector>

#include <QStyleFactory>

#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include "HyrSettings.h"

namespace {

/*! The colour of the button with the slider's value as alpha. */
QColor colorWithAlpha(const QtVela::ColorButton * button, const QSlider * slider) {
	// Whatever alpha the button's colour carries is overwritten; the slider alone decides it.
	QColor c = button->color();
	c.setAlpha(slider->value());
	return c;
}

/*! The alpha 0 to 255 as whole percent, rounded to the nearest. */
int alphaPercent(int alpha) {
	// Adding 127, half the divisor, turns the integer division into rounding: 196 gives 19727 /
	// 255 = 77, where plain division would give 76.
	return (alpha * 100 + 127) / 255;
}

} // namespace


HyrPreferencesPageAppearance::HyrPreferencesPageAppearance(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrPreferencesPageAppearance)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so renaming a control in the
	// form or a slot here breaks the connection.
	m_ui->setupUi(this);

	std::vector<KOR::Unit> units;
	const KOR::Unit metre("m");
	// Fills the list with the units that convert to metre, which limits the choice to lengths.
	KOR::UnitList::instance().convertible_units(units, metre, false);
	for (const KOR::Unit & u : units)
		m_ui->comboBoxLengthUnit->addItem(QString::fromStdString(u.name()), u.id());
	m_ui->comboBoxLengthUnit->setCurrentIndex(m_ui->comboBoxLengthUnit->findData(KOR::Unit("mm").id()));

	// The text is translated, while the data "System" is the untranslated value that goes into the
	// settings.
	m_ui->comboBoxApplicationStyle->addItem(tr("System default"), QString("System"));
	const QStringList styles = QStyleFactory::keys();
	for (const QString & style : styles)
		m_ui->comboBoxApplicationStyle->addItem(style, style);

	// Shown in place of the number while the spin box is at its minimum.
	m_ui->spinBoxGlobalFontSize->setSpecialValueText(tr("Automatic"));
	updateAlphaLabels();
}


HyrPreferencesPageAppearance::~HyrPreferencesPageAppearance() {
	delete m_ui;
}


void HyrPreferencesPageAppearance::updateUi() {
	const HyrSettings & s = HyrSettings::instance();
	// the spin box clamps a stored size above its maximum
	m_ui->spinBoxGlobalFontSize->setValue(static_cast<int>(std::min(s.m_fontPointSize, 30u)));

	// The match is exact including case. After a fallback, OK stores "System" in place of the name
	// that was not found.
	int styleIndex = m_ui->comboBoxApplicationStyle->findData(s.m_applicationStyle, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (styleIndex < 0)
		styleIndex = m_ui->comboBoxApplicationStyle->findData(QString("System"));
	m_ui->comboBoxApplicationStyle->setCurrentIndex(styleIndex);

	m_ui->pushButtonHighlightColor->setColor(s.m_colorHighlightedElements);
	m_ui->pushButtonSelectionColor->setColor(s.m_colorSelectedElements);
	m_ui->horizontalSliderHighlightColorAlpha->setValue(s.m_colorHighlightedElements.alpha());
	m_ui->horizontalSliderSelectedColorAlpha->setValue(s.m_colorSelectedElements.alpha());

	int unitIndex = m_ui->comboBoxLengthUnit->findData(s.m_lengthUnit.id());
	if (unitIndex < 0)
		unitIndex = m_ui->comboBoxLengthUnit->findData(KOR::Unit("mm").id());
	// Keeps the box from emitting signals while it is filled, so that loading does not look like a
	// choice by the user.
	const QSignalBlocker blocker(m_ui->comboBoxLengthUnit);
	m_ui->comboBoxLengthUnit->setCurrentIndex(unitIndex);
	// A slider that already has the loaded value emits no valueChanged, so labels and preview are
	// refreshed here in any case.
	updateAlphaLabels();
	updateColorPreview();
}


bool HyrPreferencesPageAppearance::storeConfig() {
	HyrSettings & s = HyrSettings::instance();
	s.m_fontPointSize = static_cast<unsigned int>(m_ui->spinBoxGlobalFontSize->value());
	s.m_applicationStyle = m_ui->comboBoxApplicationStyle->currentData().toString();

	const QVariant unitId = m_ui->comboBoxLengthUnit->currentData();
	// Without a current item the length unit in the settings stays as it is.
	if (m_ui->comboBoxLengthUnit->currentIndex() >= 0 && unitId.isValid()) {
		KOR::Unit unit;
		unit.set(unitId.toUInt());
		s.setLengthUnit(unit);
	}

	s.setColorHighlightedElements(colorWithAlpha(m_ui->pushButtonHighlightColor, m_ui->horizontalSliderHighlightColorAlpha));
	s.setColorSelectedElements(colorWithAlpha(m_ui->pushButtonSelectionColor, m_ui->horizontalSliderSelectedColorAlpha));
	return true;
}


void HyrPreferencesPageAppearance::on_pushButtonAutoDetectFontSize_clicked() {
	// Nothing is measured here: the 0 is stored as the font size like any other value.
	m_ui->spinBoxGlobalFontSize->setValue(0);
}


void HyrPreferencesPageAppearance::on_pushButtonResetColors_clicked() {
	// the defaults of the settings
	m_ui->pushButtonHighlightColor->setColor(QColor(64, 64, 64));
	// Only the controls change; the settings keep their colours until storeConfig(). The alphas
	// 196 and 128 then show as 77 % and 50 %.
	m_ui->pushButtonSelectionColor->setColor(QColor(0, 0, 96));
	m_ui->horizontalSliderHighlightColorAlpha->setValue(196);
	m_ui->horizontalSliderSelectedColorAlpha->setValue(128);
	updateColorPreview();
}


void HyrPreferencesPageAppearance::on_pushButtonHighlightColor_colorChanged() {
	updateColorPreview();
}


void HyrPreferencesPageAppearance::on_pushButtonSelectionColor_colorChanged() {
	updateColorPreview();
}


void HyrPreferencesPageAppearance::on_horizontalSliderHighlightColorAlpha_valueChanged(int /*value*/) {
	updateAlphaLabels();
	updateColorPreview();
}


void HyrPreferencesPageAppearance::on_horizontalSliderSelectedColorAlpha_valueChanged(int /*value*/) {
	updateAlphaLabels();
	updateColorPreview();
}


void HyrPreferencesPageAppearance::updateColorPreview() {
	m_ui->colorPreviewWidget->setHighlightColor(colorWithAlpha(m_ui->pushButtonHighlightColor, m_ui->horizontalSliderHighlightColorAlpha));
	m_ui->colorPreviewWidget->setSelectionColor(colorWithAlpha(m_ui->pushButtonSelectionColor, m_ui->horizontalSliderSelectedColorAlpha));
}


void HyrPreferencesPageAppearance::updateAlphaLabels() {
	m_ui->labelHighlightColorAlphaValue->setText(tr("%1 %").arg(alphaPercent(m_ui->horizontalSliderHighlightColorAlpha->value())));
	m_ui->labelSelectedColorAlphaValue->setText(tr("%1 %").arg(alphaPercent(m_ui->horizontalSliderSelectedColorAlpha->value())));
}
