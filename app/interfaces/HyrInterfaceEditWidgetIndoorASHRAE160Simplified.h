#ifndef HyrInterfaceEditWidgetIndoorASHRAE160SimplifiedH
#define HyrInterfaceEditWidgetIndoorASHRAE160SimplifiedH

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

namespace CHL {
class LineSeriesContentModel;
}

namespace Ui {
class HyrInterfaceEditWidgetIndoorASHRAE160Simplified;
}

/*! The indoor sub-page of the indoor climate after the simplified method of ASHRAE 160
	(IndoorASHRAE160Simplified): the indoor temperature follows the 24-hour running average of
	the outdoor temperature, the indoor relative humidity its daily average. The page edits
	whether the temperature takes the branch of buildings with heating and air conditioning,
	and the indoor surface heat and vapour transfer coefficients.

	Beside the inputs it draws the two model curves of the method over the outdoor temperature;
	below them the indoor climate that the input generates from the project's location climate
	and the comparison of indoor and outdoor vapour pressure. A new page shows the defaults and
	a first preview; every toggle and every finished coefficient edit runs the preview.

	storeInput() writes type, other side (SideIndoor), the indoor climate type, the flag
	"UseIndoorCooling", "CustomIndoorHeatTransferCoefficient" (W/m2K) and
	"CustomIndoorVaporTransferCoefficient" (s/m). GUI thread only.
*/
class HyrInterfaceEditWidgetIndoorASHRAE160Simplified : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoorASHRAE160Simplified(QWidget * parent);
	~HyrInterfaceEditWidgetIndoorASHRAE160Simplified() override;

	/*! Shows the interface's flag (on when not stored) and coefficients (8 W/m2K and
		2.5e-8 s/m when not stored), then runs the preview.
	*/
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! The heat, then the vapour coefficient: an invalid one is refused with "Input error" and
		the field's message.
	*/
	bool checkInput() override;

	/*! The branch with air conditioning, 8 W/m2K and 2.5e-8 s/m, then the preview. */
	void resetToDefaults();

private slots:
	/*! The check box was toggled or a coefficient edit finished: runs the preview. */
	void onInputEdited();

private:
	/*! One preview run from the current input and the project's location climate. */
	void updateASHRAE160View();
	/*! Shows or hides the charts of the generated climate. */
	void setResultChartsVisible(bool visible);

	Ui::HyrInterfaceEditWidgetIndoorASHRAE160Simplified *	m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *								m_interface = nullptr;
	/*! Chart models (owned). */
	CHL::LineSeriesContentModel *							m_temperatureFunctionModel;
	CHL::LineSeriesContentModel *							m_relativeHumidityFunctionModel;
	CHL::LineSeriesContentModel *							m_indoorTemperatureModel;
	CHL::LineSeriesContentModel *							m_indoorRelativeHumidityModel;
	CHL::LineSeriesContentModel *							m_vaporPressureModel;
	/*! What the coefficient fields were given, so that unchanged fields store their exact numbers. */
	HyrShownNumber											m_shownHeatTransfer;
	HyrShownNumber											m_shownVaporTransfer;
};

#endif // HyrInterfaceEditWidgetIndoorASHRAE160SimplifiedH
