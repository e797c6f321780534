#ifndef Solver1DProfileViewH
#define Solver1DProfileViewH

#include <QWidget>

class MonitoringSolverFramework;
class Ui_Solver1DProfileView;

namespace CHL {
class LineSeriesContentModel;
}

/*! The page "Current profiles" of the solver window: for a one-dimensional construction the
	current temperature, relative humidity and moisture profiles with their extremes since the
	start, the moisture mass of each construction over time, a thin progress bar and the last
	progress line of the solver.

	update() reads the framework's progress cache; the caller holds its lock.
*/
class Solver1DProfileView : public QWidget {
	Q_OBJECT
public:
	explicit Solver1DProfileView(QWidget * parent = nullptr);
	~Solver1DProfileView() override;

	/*! Moves the progress bar to simulation time t (s) and, for a profile along x or y, creates
		the series at the first call and refreshes them at every later one.
	*/
	void update(double t);
	/*! Shows a progress line below the charts. */
	void setProgressText(const QString & text);

	/*! The framework whose cache is shown; not owned. */
	MonitoringSolverFramework *		m_framework = nullptr;
	Ui_Solver1DProfileView *		m_ui;
	/*! Temperature (left y axis) and relative humidity (right y axis) over the coordinate. */
	CHL::LineSeriesContentModel *	m_profileModel;
	/*! Moisture mass density over the coordinate. */
	CHL::LineSeriesContentModel *	m_moistureModel;
	/*! Moisture mass of each construction over time. */
	CHL::LineSeriesContentModel *	m_integralModel;

private:
	/*! Legend, title, fonts and spacings shared by the three charts. */
	void stylePlot(CHL::LineSeriesContentModel * model);
	void createSeries();
	void refreshSeries();
	/*! Shows the integral's time axis in the unit that suits the last time point. */
	void setIntegralTimeUnit();
};

#endif // Solver1DProfileViewH
