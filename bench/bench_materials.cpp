// Evaluation of the moisture functions of a prepared material, as the solver calls them for
// every element at every model evaluation, next to their references: one KOR::LinearSpline::value
// on a table of the same size plus one std::log10 or std::pow. Inputs cycle through 4096 values
// spread over the whole range, the same for a function and its reference.
// Run: build/bench/bench_materials

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

namespace {

const std::size_t INPUTS = 4096;

/*! Drops every message of the preparation. */
class Silent : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

void setPara(KOR::Parameter & p, const char * category, int index, double value) {
	p.set(MM::KeywordList::Keyword(category, index), value);
}

std::string functionText(const std::string & name, const std::vector<double> & x, const std::vector<double> & y) {
	std::ostringstream out;
	out.precision(17);
	out << "FUNCTION = " << name << "\n";
	for (double v : x)
		out << v << ' ';
	out << "\n";
	for (double v : y)
		out << v << ' ';
	out << "\n";
	return out.str();
}

/*! Prepared materials and the inputs of the benchmarks, built once. */
struct Setup {
	Setup() {
		Silent silent;
		KOR::MessageHandlerRegistry::instance().setMessageHandler(&silent);

		// Material A: retention curve generated from a bimodal GAUSS model (no pC(Theta_l) table:
		// pl_Thetal iterates), liquid transport from a 20-point lgKl table, vapour from a lgKv table.
		setPara(a.m_paraStorage[MM::Material::THETA_EFF], "Material::ParaStorage", MM::Material::THETA_EFF, 0.3);
		setPara(a.m_paraStorage[MM::Material::THETA_POR], "Material::ParaStorage", MM::Material::THETA_POR, 0.35);
		setPara(a.m_paraTransport[MM::Material::MEW], "Material::ParaTransport", MM::Material::MEW, 10);
		a.m_moistureStorage.read(std::string("[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.7 0.3\n"
											 "GAUSS_Ri = 5e-05 1e-07\nGAUSS_Si = 0.4 0.6\n"));
		std::vector<double> x, y;
		for (int i = 0; i < 20; ++i) {
			x.push_back(0.3 * i / 19);
			y.push_back(-15 + 7 * std::pow(i / 19.0, 1.5));
		}
		a.m_moistureTransport[MM::MD_U].read(functionText("lgKl(Theta_l)", x, y)
											 + functionText("lgKv(Theta_l)", {0, 0.35}, {-10.71, -14}));
		a.m_moistureStorage.prepareCalculation(&a, true);
		a.m_moistureTransport[MM::MD_U].prepareCalculation(&a, MM::MD_U);

		// Material B: the same retention curve with its inverse table pC(Theta_l), liquid transport
		// from lgDl (Kl through the Kirchhoff potential), vapour from mew(RH).
		b = a;
		const KOR::LinearSpline & mrc = a.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
		std::vector<double> theta(mrc.m_y.rbegin(), mrc.m_y.rend()), pC(mrc.m_x.rbegin(), mrc.m_x.rend());
		b.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].setValues(theta, pC);
		b.m_moistureTransport[MM::MD_U].clear();
		b.m_moistureTransport[MM::MD_U].read(functionText("lgDl(Theta_l)", x, y)
											 + functionText("mew(RH)", {0, 0.5, 1}, {12, 10, 6}));
		b.m_moistureStorage.prepareCalculation(&b, true);
		b.m_moistureTransport[MM::MD_U].prepareCalculation(&b, MM::MD_U);

		// Material C: a 12-point sorption isotherm.
		c = a;
		c.m_moistureStorage.clear();
		c.m_moistureStorage.read(functionText("Theta_l(RH)",
											  {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.97, 1},
											  {0, 0.002, 0.004, 0.006, 0.008, 0.01, 0.013, 0.017, 0.023, 0.035, 0.06, 0.3}));
		c.m_moistureStorage.prepareCalculation(&c, true);

		std::mt19937 rng(1);
		std::uniform_real_distribution<double> pCs(0.01, 11), unit(0, 1);
		for (std::size_t i = 0; i < INPUTS; ++i) {
			const double p = -std::pow(10.0, pCs(rng));
			pl.push_back(p);
			thetaA.push_back(a.m_moistureStorage.Thetal_pl(p, 293.15));
			thetaC.push_back(c.m_moistureStorage.Thetal_pl(p, 293.15));
			rh.push_back(unit(rng));
			psiB.push_back(b.m_moistureTransport[MM::MD_U].Psi_Thetal(thetaA.back()));
		}
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}

	MM::Material a, b, c;
	std::vector<double> pl, thetaA, thetaC, rh, psiB;
};

const Setup & setup() {
	static const Setup s;
	return s;
}

/*! A table of n points with strictly increasing x for the references. */
KOR::LinearSpline referenceTable(unsigned int n, double xMin, double xMax) {
	std::vector<double> x, y;
	for (unsigned int i = 0; i < n; ++i) {
		x.push_back(xMin + (xMax - xMin) * i / (n - 1));
		y.push_back(std::sin(i * 0.1));
	}
	KOR::LinearSpline s;
	s.setValues(x, y);
	return s;
}

void finish(benchmark::State & state, unsigned int tableSize) {
	state.counters["points"] = tableSize;
	state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

const MM::MoistureStorage & storage(const MM::Material & m) { return m.m_moistureStorage; }
const MM::MoistureTransport & transport(const MM::Material & m) { return m.m_moistureTransport[MM::MD_U]; }
unsigned int size(const KOR::LinearSpline & s) { return s.size(); }


// *** Moisture storage ***

void BM_Thetal_pl_table(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureStorage & st = storage(s.a);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(st.Thetal_pl(s.pl[i], 293.15));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(st.m_functions[MM::MoistureStorage::F_THETAL_PC_DE]));
}

void BM_Thetal_pl_table_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.a).m_functions[MM::MoistureStorage::F_THETAL_PC_DE]), 0, 12);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(std::log10(-s.pl[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Thetal_pl_isotherm(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureStorage & st = storage(s.c);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(st.Thetal_pl(s.pl[i], 293.15));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(st.m_functions[MM::MoistureStorage::F_THETAL_RH]));
}

void BM_Thetal_pl_isotherm_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.c).m_functions[MM::MoistureStorage::F_THETAL_RH]), 0, 1);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(std::pow(2.718281828459045, s.pl[i] * 7.385e-9)));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_pl_Thetal_reverseTable(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureStorage & st = storage(s.b);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(st.pl_Thetal(s.thetaA[i], 293.15, s.pl[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(st.m_functions[MM::MoistureStorage::F_PC_THETAL_DE]));
}

void BM_pl_Thetal_reverseTable_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.b).m_functions[MM::MoistureStorage::F_PC_THETAL_DE]), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(-std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_pl_Thetal_isotherm(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureStorage & st = storage(s.c);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(st.pl_Thetal(s.thetaC[i], 293.15, s.pl[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(st.m_rhFromThetal));
}

void BM_pl_Thetal_isotherm_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.c).m_rhFromThetal), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::log10(ref.value(s.thetaC[i]) + 1e-3));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

// The iteration, seeded with a pressure 1 % away from the answer.
void BM_pl_Thetal_secant(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureStorage & st = storage(s.a);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(st.pl_Thetal(s.thetaA[i], 293.15, s.pl[i] * 1.01));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(st.m_functions[MM::MoistureStorage::F_THETAL_PC_DE]));
}

void BM_pl_Thetal_secant_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.a).m_functions[MM::MoistureStorage::F_THETAL_PC_DE]), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(-std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}


// *** Moisture transport ***

void BM_Kl_Thetal(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureTransport & t = transport(s.a);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.Kl_Thetal(s.thetaA[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(t.m_functions[MM::MoistureTransport::F_LGKL_THETAL]));
}

void BM_Kl_Thetal_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.a).m_functions[MM::MoistureTransport::F_LGKL_THETAL]), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

// Kl from the Kirchhoff potential (liquid type Dl): a storage look-up and a potential look-up.
void BM_Kl_Thetal_fromPsi(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureTransport & t = transport(s.b);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.Kl_Thetal(s.thetaA[i], s.pl[i], s.psiB[i], &s.b));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(t.m_psi));
}

void BM_Kl_Thetal_fromPsi_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.b).m_psi), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(std::log10(-s.pl[i]) * 0.025));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Psi_Thetal(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureTransport & t = transport(s.a);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.Psi_Thetal(s.thetaA[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(t.m_psi));
}

void BM_Psi_Thetal_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.a).m_psi), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Kv_Thetal_table(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureTransport & t = transport(s.a);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.Kv_Thetal(s.thetaA[i], s.rh[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(t.m_functions[MM::MoistureTransport::F_LGKV_THETAL]));
}

void BM_Kv_Thetal_table_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.a).m_functions[MM::MoistureTransport::F_LGKV_THETAL]), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Kv_Thetal_mewRH(benchmark::State & state) {
	const Setup & s = setup();
	const MM::MoistureTransport & t = transport(s.b);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.Kv_Thetal(s.thetaA[i], s.rh[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, size(t.m_functions[MM::MoistureTransport::F_MEW_RH]));
}

void BM_Kv_Thetal_mewRH_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.b).m_functions[MM::MoistureTransport::F_MEW_RH]), 0, 1);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(ref.value(s.rh[i]) + 2, 0.5));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

} // namespace

BENCHMARK(BM_Thetal_pl_table);
BENCHMARK(BM_Thetal_pl_table_reference);
BENCHMARK(BM_Thetal_pl_isotherm);
BENCHMARK(BM_Thetal_pl_isotherm_reference);
BENCHMARK(BM_pl_Thetal_reverseTable);
BENCHMARK(BM_pl_Thetal_reverseTable_reference);
BENCHMARK(BM_pl_Thetal_isotherm);
BENCHMARK(BM_pl_Thetal_isotherm_reference);
BENCHMARK(BM_pl_Thetal_secant);
BENCHMARK(BM_pl_Thetal_secant_reference);
BENCHMARK(BM_Kl_Thetal);
BENCHMARK(BM_Kl_Thetal_reference);
BENCHMARK(BM_Kl_Thetal_fromPsi);
BENCHMARK(BM_Kl_Thetal_fromPsi_reference);
BENCHMARK(BM_Psi_Thetal);
BENCHMARK(BM_Psi_Thetal_reference);
BENCHMARK(BM_Kv_Thetal_table);
BENCHMARK(BM_Kv_Thetal_table_reference);
BENCHMARK(BM_Kv_Thetal_mewRH);
BENCHMARK(BM_Kv_Thetal_mewRH_reference);
