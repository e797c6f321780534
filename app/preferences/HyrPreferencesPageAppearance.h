#ifndef HyrPreferencesPageAppearanceH
#define HyrPreferencesPageAppearanceH

#include <QWidget>

namespace Ui {
	class HyrPreferencesPageAppearance;
}

/*! The "Appearance" tab of the preferences: application style and font size (acting at the
	next start), the colours and opacities of highlighted and selected elements with a preview,
	and the basic length unit. The colour buttons give red, green and blue, the sliders the alpha.
*/
class HyrPreferencesPageAppearance : public QWidget {
	Q_OBJECT
public:
	explicit HyrPreferencesPageAppearance(QWidget * parent);
	~HyrPreferencesPageAppearance() override;

	/*! Fills the controls from the settings; a style Qt does not offer shows "System default",
		a unit that is not a length shows mm.
	*/
	virtual void updateUi();
	/*! Writes font size, style, length unit (switching the registered unit fields) and both
		colours into the settings; never refuses.
	*/
	virtual bool storeConfig();

private slots:
	void on_pushButtonAutoDetectFontSize_clicked();
	void on_pushButtonResetColors_clicked();
	void on_pushButtonHighlightColor_colorChanged();
	void on_pushButtonSelectionColor_colorChanged();
	void on_horizontalSliderHighlightColorAlpha_valueChanged(int value);
	void on_horizontalSliderSelectedColorAlpha_valueChanged(int value);

private:
	/*! Hands both colours, with the sliders' alpha, to the preview. */
	void updateColorPreview();
	/*! Shows the sliders' alpha as rounded percentage. */
	void updateAlphaLabels();

	/*! The Designer form. Owned. */
	Ui::HyrPreferencesPageAppearance *	m_ui;
};

#endif // HyrPreferencesPageAppearanceH
