#ifndef HyrMaterialViewChartWidgetH
#define HyrMaterialViewChartWidgetH

#include <QWidget>

#include <MM_Material.h>

namespace Ui {
	class HyrMaterialViewChartWidget;
}

namespace CHL {
	class LineSeriesContentModel;
}

/*! Four charts, one above the other, of the hygric storage and transport functions of one
	material. A combo box above each chart chooses one of six functions (Functions). The widget
	keeps its own prepared copy of the material and computes every curve from it: from the
	prepared function tables where the material is given in that form, otherwise by sampling its
	storage and transport functions. Nothing is written back to the material.

	The chosen functions live in one table shared by all instances: each construction resets it
	to the defaults (0, 1, 2, 4) and each combo box change stores its choice there.
*/
class HyrMaterialViewChartWidget : public QWidget {
	Q_OBJECT
public:
	/*! The functions a chart can show. */
	enum Functions {
		F_THETAL_RH,	///< sorption isotherm ThetaL(rh)
		F_THETAL_PC,	///< moisture retention function ThetaL(pC)
		F_KV_THETAL,	///< vapour permeability Kv(ThetaL)
		F_KV_RH,		///< vapour permeability Kv(rh)
		F_KL_THETAL,	///< liquid conductivity Kl(ThetaL)
		F_KL_RH,		///< liquid conductivity Kl(rh)
		NUM_F
	};

	/*! Builds the form, resets the shared choices and leaves the charts empty. */
	explicit HyrMaterialViewChartWidget(QWidget * parent = nullptr);
	~HyrMaterialViewChartWidget() override;

	/*! Copies the material, prepares the copy for calculation (a failing preparation is
		ignored: the charts show what the copy offers) and redraws all four charts.
	*/
	void setMaterial(const MM::Material & material);
	/*! Redraws the charts 0 to 3. */
	void updateCharts();
	/*! Rebuilds chart 'chartIndex' (0 to 3) from the material copy and its chosen function. */
	void updateChart(int chartIndex);

	/*! The model of chart 'chartIndex' (0 to 3). */
	const CHL::LineSeriesContentModel * chartModel(int chartIndex) const { return m_models[chartIndex]; }
	/*! The function chosen for chart 'chartIndex' (0 to 3), from the shared table. */
	static int selectedFunction(int chartIndex) { return m_selection[chartIndex]; }

private slots:
	void on_comboBoxChartSelection1_currentIndexChanged(int index);
	void on_comboBoxChartSelection2_currentIndexChanged(int index);
	void on_comboBoxChartSelection3_currentIndexChanged(int index);
	void on_comboBoxChartSelection4_currentIndexChanged(int index);

private:
	/*! Stores the choice of a chart and redraws it. */
	void selectFunction(int chartIndex, int function);

	/*! The form. Owned. */
	Ui::HyrMaterialViewChartWidget *	m_ui;
	/*! The prepared copy the curves are computed from. */
	MM::Material						m_material;
	/*! The chart models, children of this widget. */
	CHL::LineSeriesContentModel *		m_models[4];
	/*! The chosen function of each chart, shared by all instances (GUI thread only). */
	static int							m_selection[4];
};

#endif // HyrMaterialViewChartWidgetH
