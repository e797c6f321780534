/*
 * Applies an edited base parameter to the working copy and carries it over to the parameters and
 * spline functions that depend on it. Control runs from the public entry through one dispatcher,
 * which removes, sets anew or changes the value and then hands it to the handler for that
 * parameter. A handler asks the user, collects scaling steps and runs them on a copy of the
 * material, so that a failing step leaves the functions as they were. Handlers may call the
 * dispatcher again for a dependent parameter, with askUser false so that the chain ends. The
 * section widgets are refreshed only after the copy has replaced the working copy, because they
 * read from it.
 */
#include "HyrMaterialEditWidget.h"
#include "ui_HyrMaterialEditWidget.h"

#include <algorithm>
#include <cmath>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_math.h>
#include <KOR_MultiSpline.h>

#include <MM_KeywordList.h>

#include "HyrMaterialEditWidgetSupport.h"
#include "HyrPreparedMaterial.h"

namespace {

using MM::Material;
using material_edit::parameterOf;

/*! The functions of direction u that follow the base parameters. */
KOR::LinearSpline & retention(Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE]; }
// These helpers return references into the material they are given, so the same ones serve for
// looking at the working copy and for changing the copy inside a scaling step.
KOR::LinearSpline & reverseRetention(Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE]; }
KOR::LinearSpline & isotherm(Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_RH]; }
// The y values here are base-10 logarithms, as in the two functions below, so a target for them
// has to pass through f_log10 first. The values of mew() and kg() are scaled as plain numbers.
KOR::LinearSpline & lgKl(Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL]; }
KOR::LinearSpline & lgDl(Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGDL_THETAL]; }
KOR::LinearSpline & lgKv(Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKV_THETAL]; }
KOR::LinearSpline & mew(Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_MEW_RH]; }
KOR::LinearSpline & lambdaTheta(Material & m) { return m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]; }
KOR::LinearSpline & kg(Material & m) { return m.m_airTransport[MM::MD_U].m_functions[MM::AirTransport::F_KG_THETAL]; }

/*! The function exists. */
bool exists(const KOR::LinearSpline & s) {
	// Only x is looked at; a function without points counts as absent and gets no question or step
	// of its own.
	return !s.m_x.empty();
}

/*! log10 of the vapour permeability of still air reduced by the resistance factor mu at 23 C
	(the first value of a scaled lgKv function).
*/
double lgVaporPermeability(double mu) {
	// The floor of 1e-20 keeps the argument of the logarithm positive, so a negative mu ends at
	// about -20 instead of an undefined result.
	return KOR::f_log10(std::max(1e-20, KOR::DV_AIR / (mu * KOR::R_VAPOR * KOR::T_REF_23)));
}

/*! How a new value of a set parameter counts as a change. */
enum ChangeTest {
	CT_TOLERANT,	///< differs by more than KOR::NEAR_ZERO
	CT_EXACT,		///< differs at all
	CT_ALWAYS		///< every value is stored
};

/*! The parameters the table offers for editing; the others are never changed here. */
bool isHandled(int group, int index) {
	// The ranges rely on the order of the enumerators in Material; an enumerator inserted between
	// the bounds becomes editable without further change here.
	switch (group) {
		case 0:	return index >= Material::RHO && index <= Material::THETA_CAP;
		case 1:	return (index >= Material::LAMBDA && index <= Material::KG) || index == Material::LAMBDA_DESIGN;
		case 2:	return index >= Material::ALPHA && index < Material::NUM_PARA_MECHANICAL;
		default: return false;
	}
}

// AW, KLEFF, DLEFF and KG can be so small that an absolute tolerance could swallow a real change,
// so they are compared exactly.
ChangeTest changeTest(int group, int index) {
	if (group == 0 && index == Material::THETA_CAP)
		return CT_ALWAYS;
	if (group == 1 && (index == Material::AW || index == Material::KLEFF || index == Material::DLEFF || index == Material::KG))
		return CT_EXACT;
	return CT_TOLERANT;
}

} // namespace


// Example: x = {0, 0.1, 0.3} with scaleX, the last value as reference and newValue 0.6 gives the
// factor 2 and x = {0, 0.2, 0.6}; y stays as it is.
void ScaleSplineFnc(KOR::LinearSpline & spline, bool scaleX, bool useFirst, double newValue) {
	if (spline.m_x.empty())
		return;
	// Working on copies keeps the spline untouched when the reference value is rejected below.
	std::vector<double> x = spline.m_x;
	std::vector<double> y = spline.m_y;
	// A reference, not a copy: the loop below changes x or y itself, and both vectors then go to
	// setValues().
	std::vector<double> & scaled = scaleX ? x : y;
	if (scaled.empty())
		return;
	const double reference = useFirst ? scaled.front() : scaled.back();
	// zero against the size of the values: air permeabilities of 1e-12 s are values, water
	// contents of 1e-12 beside 0.3 are not
	double largest = 0;
	for (double v : scaled)
		largest = std::max(largest, std::fabs(v));
	// The first test also catches a vector of zeros only (0 <= 0) and, being evaluated first,
	// keeps the division from running with a zero reference. The second rejects a newValue that is
	// infinite or not a number and a quotient that overflows.
	if (std::fabs(reference) <= KOR::NEAR_ZERO * largest || !std::isfinite(newValue / reference))
		throw KOR::Exception("Cannot scale spline function if scaling value is 0", "[ScaleSplineFnc]");
	const double factor = newValue / reference;
	for (double & v : scaled)
		v *= factor;
	spline.setValues(x, y);
}


// Dependent changes call applyBaseParameterChange() directly instead of this function, so the
// closing rebuild happens once per edit. It also runs after a refusal, which brings the stored
// value back into the cell.
bool HyrMaterialEditWidget::changeBaseParameter(int group, int index, bool askUser, double value) {
	const bool result = applyBaseParameterChange(group, index, askUser, value);
	// every path that stored something shows it; the table is built from the material alone
	updateBasicParameterTable();
	return result;
}


// Each path decides for itself whether the value is stored before or after its checks. A result of
// false therefore does not mean that nothing changed: a failed scaling leaves the new value in
// place.
bool HyrMaterialEditWidget::applyBaseParameterChange(int group, int index, bool askUser, double value) {
	KOR::Parameter * para = parameterOf(m_material, group, index);
	if (para == nullptr)
		return false;

	// removal
	if (value < -9998) {
		// Removal comes before the isHandled() test, so it also works for parameters that cannot
		// be typed in. No function is scaled and no question is asked.
		para->clear();
		if (group == 1) {
			switch (index) {
				case Material::LAMBDA:	m_ui->widgetThermalTransport->updateFromMaterial(); break;
				// Both ratios have AW as numerator and lose their meaning with it; -1 keeps the
				// handlers from deriving anything from them.
				case Material::AW:		m_awKleffRatio = -1; m_awDleffRatio = -1; break;
				case Material::MEW:		m_ui->widgetVaporTransport->updateFromMaterial(); break;
				case Material::KG:		m_ui->widgetAirTransport->updateFromMaterial(); break;
				default:				break;
			}
		}
		return true;
	}
	if (!isHandled(group, index))
		return false;

	const char * const list = material_edit::GROUP_KEYWORDS[group];
	const KOR::Parameter & aw = m_material.m_paraTransport[Material::AW];
	// a parameter set anew: stored without any scaling
	if (para->name.empty()) {
		// An empty name marks a parameter as not set, so storing the keyword with the value is
		// what makes it exist. There is no previous value to scale from.
		para->set(MM::KeywordList::Keyword(list, index), value, KOR::Unit(MM::KeywordList::Unit(list, index)));
		if (group == 1) {
			const KOR::Parameter & kleff = m_material.m_paraTransport[Material::KLEFF];
			const KOR::Parameter & dleff = m_material.m_paraTransport[Material::DLEFF];
			switch (index) {
				case Material::LAMBDA:
					m_ui->widgetThermalTransport->updateFromMaterial();
					showLambdaInformation();
					break;
				case Material::AW:
					// Example: AW 0.1 and KLEFF 1e-8 give 0.1 / 1e-4 = 1000. A later change of one
					// of them uses this number to derive the other.
					m_awKleffRatio = kleff.name.empty() ? -1 : value / std::sqrt(kleff.value);
					m_awDleffRatio = dleff.name.empty() ? -1 : value / std::sqrt(dleff.value);
					break;
				case Material::KLEFF:
					// Without AW the ratio cannot be formed and keeps its present value.
					if (!aw.name.empty())
						m_awKleffRatio = aw.value / std::sqrt(value);
					break;
				case Material::DLEFF:
					if (!aw.name.empty())
						m_awDleffRatio = aw.value / std::sqrt(value);
					break;
				case Material::KG:
					m_ui->widgetAirTransport->updateFromMaterial();
					break;
				default:
					break;
			}
		}
		return true;
	}

	// Read before the value is overwritten, because the handlers for MEW and SD scale by new /
	// old.
	const double oldValue = para->value;
	bool changed = true;
	switch (changeTest(group, index)) {
		case CT_TOLERANT:	changed = std::fabs(value - oldValue) > KOR::NEAR_ZERO; break;
		case CT_EXACT:		changed = value != oldValue; break;
		case CT_ALWAYS:		break;
	}
	// An unchanged value is a success, not a refusal, and skips all questions and scalings.
	if (!changed) {
		if (group == 1 && index == Material::LAMBDA)
			showLambdaInformation();
		else if (group == 1 && index == Material::KG)
			m_ui->widgetAirTransport->updateFromMaterial();
		return true;
	}

	// the porosity may be refused before it is stored
	if (group == 0 && index == Material::THETA_POR)
		return changePorosity(value, askUser);
	// Stored before the handlers run, since they read the new value from the working copy.
	// Answering No to a question therefore keeps the typed value and leaves only the dependent
	// data alone.
	para->value = value;
	// the table shows the new value while the questions are asked
	updateBasicParameterTable();
	if (group == 0 && index == Material::THETA_EFF)
		return changeEffectiveSaturation(value, askUser);
	if (group != 1)
		return true;		// RHO, CE, THETA_CAP and the mechanical parameters
	switch (index) {
		case Material::LAMBDA:
			m_ui->widgetThermalTransport->updateFromMaterial();
			showLambdaInformation();
			return true;
		case Material::AW:		return changeWaterUptake(askUser);
		case Material::MEW:		return changeVaporResistance(oldValue, value);
		case Material::SD:		return changeSdValue(oldValue, value);
		case Material::KLEFF:
		case Material::DLEFF:	return changeLiquidCoefficient(index, value, askUser);
		case Material::KG:		return changeAirPermeability(value);
		default:				return true;	// LAMBDA_DESIGN
	}
}


bool HyrMaterialEditWidget::changePorosity(double value, bool askUser) {
	const KOR::Parameter & thetaEff = m_material.m_paraStorage[Material::THETA_EFF];
	// The limit applies to typed values only. A porosity raised by changeEffectiveSaturation()
	// equals the THETA_EFF already stored and needs no check.
	if (askUser && !thetaEff.name.empty() && value < thetaEff.value) {
		showCritical(tr("Error change base parameter"), tr("Cannot set new value (%L1) for Theta_Por").arg(value, 0, 'g', 6));
		return false;
	}
	m_material.m_paraStorage[Material::THETA_POR].value = value;
	updateBasicParameterTable();
	// The storage functions decide which transport functions follow: the isotherm stands for Kv,
	// the retention curve for Kg. If the transport function itself has no points, its step does
	// nothing.
	const bool withIsotherm = exists(isotherm(m_material));
	const bool withRetention = exists(retention(m_material));
	if (!withIsotherm && !withRetention)
		return true;
	// This question appears for dependent changes too; askUser does not suppress it.
	if (!askQuestion(tr("Function scaling."),
					 tr("Change of porosity should lead to scaling of Kv(Thetal) and Kg(Thetal) function.")
					 + tr("Should these functions be scaled?")))
	{
		return true;
	}
	QString text = tr("Theta_Por was changed hence the following functions must be changed\n");
	if (withIsotherm)
		text += tr("\n - Vapor conductivity Kv(Theta_l)");
	if (withRetention)
		text += tr("\n - Air permeability Kg(Theta_l)");
	showDoNotShowAgainMessage("Material_Theta_Por_Scaling", tr("Theta_Por changed."), text);

	// The water content axis is stretched so that its last point lies at the porosity. Example: an
	// axis ending at 0.3 and a new porosity of 0.36 give the factor 1.2, which moves a point at
	// 0.1 to 0.12.
	std::vector<ScalingStep> steps;
	if (withIsotherm)
		steps.push_back({ tr("Error scaling Kv function"), [value](Material & m) { ScaleSplineFnc(lgKv(m), true, false, value); } });
	if (withRetention)
		steps.push_back({ tr("Error scaling Kg function"), [value](Material & m) { ScaleSplineFnc(kg(m), true, false, value); } });
	if (!scaleOnCopy(steps))
		return false;
	if (withIsotherm)
		m_ui->widgetVaporTransport->updateFromMaterial();
	if (withRetention)
		m_ui->widgetAirTransport->updateFromMaterial();
	return true;
}


bool HyrMaterialEditWidget::changeEffectiveSaturation(double value, bool askUser) {
	// a porosity below the effective saturation is raised first
	const KOR::Parameter & thetaPor = m_material.m_paraStorage[Material::THETA_POR];
	// THETA_EFF is already stored at this point, so the porosity has to be raised to the same
	// value to keep THETA_POR from lying below it. With askUser false the nested call can fail
	// only through a scaling.
	if (askUser && !thetaPor.name.empty() && value > thetaPor.value) {
		if (!applyBaseParameterChange(0, Material::THETA_POR, false, value))
			return false;
	}
	const bool withRetention = exists(retention(m_material));
	const bool withReverse = exists(reverseRetention(m_material));
	const bool withIsotherm = exists(isotherm(m_material));
	if (!withRetention && !withReverse && !withIsotherm)
		return true;
	if (!askQuestion(tr("Function scaling."),
					 tr("Change of ThetaEff should lead to scaling of moisture storage, liquid conductivity and thermal conductivity functions.")
					 + tr("Should these functions be scaled?")))
	{
		return true;
	}
	QString text = tr("Theta_Eff was changed hence the following functions must be changed\n");
	if (withRetention)
		text += tr("\n - Moisture rentention Theta_l(pC)");
	if (withReverse)
		text += tr("\n - Reverse moisture rentention pC(Theta_l)");
	if (withIsotherm)
		text += tr("\n - Sorption isotherm Theta_l(RH)");
	if (withRetention)
		text += tr("\n - Liquid conductivity Kl(Theta_l)");
	if (withReverse)
		text += tr("\n - Liquid diffusivity Dl(Theta_l)");
	if (withRetention)
		text += tr("\n - Thermal conductivity Lambda(Theta_l)");
	showDoNotShowAgainMessage("Material_Theta_Eff_Scaling", tr("Theta_Eff changed."), text);

	// The order matters: the storage functions come first, because the THETA_80 step evaluates
	// them on the same copy.
	std::vector<ScalingStep> steps;
	if (withRetention)
		steps.push_back({ tr("Error scaling Theta_l(pC) function"),
						  [value](Material & m) { ScaleSplineFnc(retention(m), false, true, value); } });
	if (withReverse)
		steps.push_back({ tr("Error scaling pC(Theta_l) function"),
						  [value](Material & m) { ScaleSplineFnc(reverseRetention(m), true, false, value); } });
	if (withIsotherm)
		steps.push_back({ tr("Error scaling Theta_l(rh) function"),
						  [value](Material & m) { ScaleSplineFnc(isotherm(m), false, true, value); } });
	// THETA_80 from the scaled storage, evaluated on a prepared scratch copy (an unset THETA_80
	// stays unset)
	steps.push_back({ tr("Error scaling a function"), [](Material & m) {
		// The step is queued unconditionally and checks for itself, on the copy, whether there is
		// a THETA_80 to renew.
		KOR::Parameter & theta80 = m.m_paraStorage[Material::THETA_80];
		if (theta80.name.empty())
			return;
		// The preparation is done on a separate object, so nothing it adds reaches the material
		// that is taken over; only the resulting number is copied back.
		const HyrPreparedMaterial prepared(m);
		// capillary pressure at 80 % RH by the Kelvin relation, about -3.052e7 Pa
		const double pl80 = std::log(0.8) * KOR::RHO_W * KOR::R_VAPOR * KOR::T_REF_23;
		theta80.value = prepared.m_material.m_moistureStorage.Thetal_pl(pl80, KOR::T_REF_23);
	} });
	// The liquid and thermal functions have the water content as x, so their last point moves to
	// the new THETA_EFF while their y values stay.
	if (withRetention)
		steps.push_back({ tr("Error scaling Kl(Theta_l) function"),
						  [value](Material & m) { ScaleSplineFnc(lgKl(m), true, false, value); } });
	if (withReverse)
		steps.push_back({ tr("Error scaling Dl(Theta_l) function"),
						  [value](Material & m) { ScaleSplineFnc(lgDl(m), true, false, value); } });
	if (withRetention)
		steps.push_back({ tr("Error scaling Lambda(Theta_l) function"),
						  [value](Material & m) { ScaleSplineFnc(lambdaTheta(m), true, false, value); } });
	if (!scaleOnCopy(steps))
		return false;
	// The sections may be refreshed only now, after scaleOnCopy() has taken the copy over; before
	// that they would read the old functions.
	m_ui->widgetMoistureStorage->updateFromMaterial();
	m_ui->widgetIceCalculation->updateFromMaterial();
	if (withRetention || withReverse) {
		m_ui->widgetLiquidTransport->updateFromMaterial();
		// the potential follows the storage and the liquid functions
		m_ui->widgetKirchhoffPotential->updateFromMaterial();
	}
	if (withRetention)
		m_ui->widgetThermalTransport->updateFromMaterial();
	return true;
}


// AW and the liquid coefficients refer to each other. A call with askUser false comes from
// changeLiquidCoefficient() and stops here, which ends the circle. The stored ratios are not
// updated by a change of AW.
bool HyrMaterialEditWidget::changeWaterUptake(bool askUser) {
	if (!askUser)
		return true;
	const double aw = m_material.m_paraTransport[Material::AW].value;
	if (m_awKleffRatio > 0
		&& askQuestion(tr("Change Aw"), tr("Change of Aw should lead to change of Kleff and scaling of liquid conductivity function. Should we change these too?")))
	{
		// The ratio AW / sqrt(KLEFF) solved for KLEFF. Example: with a ratio of 1000 and AW 0.2
		// the result is (2e-4)^2 = 4e-8, so doubling AW quadruples KLEFF.
		const double kleff = (aw / m_awKleffRatio) * (aw / m_awKleffRatio);
		// The nested call asks its own question before it scales the function. If it fails, the
		// DLEFF part is not offered any more.
		if (!applyBaseParameterChange(1, Material::KLEFF, false, kleff))
			return false;
	}
	if (m_awDleffRatio > 0
		&& askQuestion(tr("Change Aw"), tr("Change of Aw should lead to change of Dleff and scaling of liquid conductivity function. Should we change these too?")))
	{
		const double dleff = (aw / m_awDleffRatio) * (aw / m_awDleffRatio);
		return applyBaseParameterChange(1, Material::DLEFF, false, dleff);
	}
	return true;
}


// Kv gets an absolute target computed from the new mu, while mew(RH) is scaled relative to the
// previous mu. For this reason only the second needs oldValue.
bool HyrMaterialEditWidget::changeVaporResistance(double oldValue, double value) {
	if (askQuestion(tr("Change µ"), tr("Change of µ should lead to change of vapor transport function. Should we proceed with this scaling?"))) {
		std::vector<ScalingStep> steps;
		if (exists(lgKv(m_material)))
			steps.push_back({ tr("Error scaling Kv(Theta_l) function"), [value](Material & m) {
				ScaleSplineFnc(lgKv(m), false, true, lgVaporPermeability(value));
			} });
		if (exists(mew(m_material))) {
			// the factor mu / mu0 needs the previous value
			if (oldValue > 0) {
				// Example: mu from 10 to 15 gives 1.5, so an SD of 0.2 becomes 0.3 and a first
				// mew(RH) value of 12 becomes 18.
				const double ratio = value / oldValue;
				steps.push_back({ tr("Error scaling mew(RH) function"), [ratio](Material & m) {
					KOR::Parameter & sd = m.m_paraTransport[Material::SD];
					// SD is changed on the copy, so it keeps its old value when a scaling fails.
					if (!sd.name.empty())
						sd.value *= ratio;
					// Passing the first value times the ratio makes the factor inside
					// ScaleSplineFnc() equal to the ratio; the curve keeps its shape and need not
					// start at mu.
					ScaleSplineFnc(mew(m), false, true, mew(m).m_y.front() * ratio);
				} });
			}
			else {
				showInformation(tr("Change µ"), tr("The functions cannot be scaled, because the previous value is 0 or missing."));
			}
		}
		if (!scaleOnCopy(steps))
			return false;
	}
	// the standard model shows Kv from MEW
	m_ui->widgetVaporTransport->updateFromMaterial();
	return true;
}


bool HyrMaterialEditWidget::changeSdValue(double oldValue, double value) {
	if (!askQuestion(tr("Change sd-value"), tr("Change of sd-value should lead to change of µ-value and scaling of vapor transport function. Should we proceed with this scaling?")))
		return true;
	const QString missing = tr("The functions cannot be scaled, because the previous value is 0 or missing.");
	// Written as a negation so that a previous value that is not a number is turned away as well.
	// The new SD stays stored.
	if (!(oldValue > 0)) {
		showInformation(tr("Change sd-value"), missing);
		return true;
	}
	const double ratio = value / oldValue;
	const KOR::Parameter & mu = m_material.m_paraTransport[Material::MEW];
	const bool withMu = !mu.name.empty() && mu.value > 0;
	std::vector<ScalingStep> steps;
	if (withMu) {
		// Example: SD from 0.5 to 1 with mu 10 gives a ratio of 2 and a new mu of 20.
		const double newMu = mu.value * ratio;
		steps.push_back({ tr("Error scaling Kv(Theta_l) function"), [newMu](Material & m) {
			// MEW is written inside the step, so it changes only together with the functions.
			// Going through applyBaseParameterChange() instead would reach
			// changeVaporResistance(), which could multiply SD a second time.
			m.m_paraTransport[Material::MEW].value = newMu;
			ScaleSplineFnc(lgKv(m), false, true, lgVaporPermeability(newMu));
		} });
	}
	else if (exists(lgKv(m_material))) {
		// Kv follows a µ-value that the material does not have
		showInformation(tr("Change sd-value"), missing);
	}
	if (exists(mew(m_material)))
		steps.push_back({ tr("Error scaling mew(RH) function"), [ratio](Material & m) {
			ScaleSplineFnc(mew(m), false, true, mew(m).m_y.front() * ratio);
		} });
	if (!scaleOnCopy(steps))
		return false;
	m_ui->widgetVaporTransport->updateFromMaterial();
	return true;
}


bool HyrMaterialEditWidget::changeLiquidCoefficient(int index, double value, bool askUser) {
	const bool conductivity = index == Material::KLEFF;
	// The ratio belongs to the coefficient being changed; -1 means that AW cannot be derived from
	// it.
	const double ratio = conductivity ? m_awKleffRatio : m_awDleffRatio;
	const bool yes = conductivity
		? askQuestion(tr("Change Kleff"), tr("Change of Kleff should lead to change of Aw and scaling of liquid conductivity function. Should we change these too?"))
		: askQuestion(tr("Change Dleff"), tr("Change of Dleff should lead to change of Aw and scaling of liquid conductivity function. Should we change these too?"));
	const bool withFunction = exists(conductivity ? lgKl(m_material) : lgDl(m_material));
	// Typed values with a known ratio change AW first and then the function. Otherwise AW stays,
	// and only the function is left to scale.
	if (askUser && ratio > 0) {
		if (!yes)
			return true;
		// Example: with a ratio of 1000 and KLEFF raised to 4e-8, AW becomes 2e-4 * 1000 = 0.2.
		// Passing askUser false keeps AW from changing KLEFF and DLEFF in turn.
		if (!applyBaseParameterChange(1, Material::AW, false, std::sqrt(value) * ratio))
			return false;
	}
	else if (!yes || !withFunction) {
		return true;
	}
	if (!withFunction)
		return true;
	const bool scaled = scaleOnCopy({ { conductivity ? tr("Error scaling Kl(Theta_l) function") : tr("Error scaling Dl(Theta_l) function"),
		[conductivity, value](Material & m) {
			// The last point is the one that meets the coefficient. Example: a KLEFF of 1e-8 gives
			// the target -8; if the curve ended at -10, each y value is multiplied by 0.8, so -15
			// becomes -12.
			ScaleSplineFnc(conductivity ? lgKl(m) : lgDl(m), false, false, KOR::f_log10(value));
		} } });
	if (!scaled)
		return false;
	m_ui->widgetLiquidTransport->updateFromMaterial();
	m_ui->widgetKirchhoffPotential->updateFromMaterial();
	return true;
}


bool HyrMaterialEditWidget::changeAirPermeability(double value) {
	if (exists(kg(m_material))
		&& askQuestion(tr("Change Kg"), tr("Change of Kg should lead to scaling of Kg(Thetal) function. Should we change these too?")))
	{
		// KG is compared with the first point of the function, and the y values are plain, so the
		// value is passed without a logarithm.
		const bool scaled = scaleOnCopy({ { tr("Error scaling Kg(Theta_l) function"),
			[value](Material & m) { ScaleSplineFnc(kg(m), false, true, value); } } });
		if (!scaled)
			return false;
	}
	m_ui->widgetAirTransport->updateFromMaterial();
	return true;
}


// The steps share one copy and run in order, so each sees the results of those before it. An empty
// list succeeds without copying the material.
bool HyrMaterialEditWidget::scaleOnCopy(const std::vector<ScalingStep> & steps) {
	if (steps.empty())
		return true;
	MM::Material scaled(m_material);
	for (const ScalingStep & step : steps) {
		try {
			step.m_scale(scaled);
		}
		catch (KOR::Exception & ex) {
			// This handler stands first because it also writes out the message stack; the general
			// one below has only the text. Both stop at the first failing step and drop the copy
			// with everything scaled so far.
			ex.writeMsgStackToError();
			showCritical(step.m_errorTitle, QString::fromStdString(ex.what()));
			return false;
		}
		catch (std::exception & ex) {
			showCritical(step.m_errorTitle, QString::fromStdString(ex.what()));
			return false;
		}
	}
	// The one place where scaled data reaches the working copy. Callers refresh their sections
	// after this.
	m_material = scaled;
	return true;
}


// Shown when LAMBDA is set anew, changed or entered again with the same value, but not when it is
// removed.
void HyrMaterialEditWidget::showLambdaInformation() {
	showInformation(tr("Lambda changed"),
					tr("Change of base parameter lambda doesn't lead to a scaling of an existing lmbda(Thetal) or lambda(T) function"));
}
