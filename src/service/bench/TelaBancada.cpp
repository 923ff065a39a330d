/*
 * Builds the records a bench step writes by reading the screen's controls by name. The history,
 * service and report readers return plain values and change nothing on the screen. The service and
 * report records are made in two layers: a "dosCampos" part reads what the user filled in, and a
 * "daTela" part adds the codes held in labels. A bench that keeps its codes elsewhere calls the
 * first layer and supplies them itself.
 */
#include "TelaBancada.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

void TelaBancada::criarOcultosDaBancada(std::initializer_list<std::pair<Rotulo**, const char*>> proprios)
{
    ocultos(this, {
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPRC, "LBLPRC"},
                  });
    // The screen's own labels come second, after the shared ones exist.
    ocultos(this, proprios);
}

HistoricoOs TelaBancada::historicoDaTela() const
{
    HistoricoOs h;
    h.PROCESSO = legenda(QStringLiteral("LBLPROCESSO"));
    h.NR_OS = legenda(QStringLiteral("LBLOS"));
    h.CCSP = legenda(QStringLiteral("LBLCCSP"));
    h.SPS = legenda(QStringLiteral("LBLSPS"));
    h.STS = legenda(QStringLiteral("LBLSTS"));
    h.CTR = legenda(QStringLiteral("LBLCTR"));
    h.PSE = legenda(QStringLiteral("LBLPSE"));
    return h;
}

ServicoOs TelaBancada::servicoDosCampos(long long minutos) const
{
    ServicoOs s;
    // OPTDEFFIXO is tested first: on, it gives "S"; otherwise OPTDEFINTERMITENTE gives "I"; with
    // neither, TDA stays empty.
    s.TDA = marcado(QStringLiteral("OPTDEFFIXO"))           ? QStringLiteral("S")
            : marcado(QStringLiteral("OPTDEFINTERMITENTE")) ? QStringLiteral("I")
                                                            : QString();
    s.OBS_DEFAPRESENTADO = legenda(QStringLiteral("TXTDEFEITOENCONTRADO"));
    s.OBS_CONCLUIR = legenda(QStringLiteral("TXTOBS_CONCLUIR"));
    s.TOTHORA = minutos;
    return s;
}

ServicoOs TelaBancada::servicoDaTela(long long minutos) const
{
    // The order number and codes are still unset in this result, so the lines below must complete
    // it before it is written.
    ServicoOs s = servicoDosCampos(minutos);
    s.NR_OS = legenda(QStringLiteral("LBLOS"));
    s.STS = legenda(QStringLiteral("LBLSTS"));
    s.CTR = legenda(QStringLiteral("LBLCTR"));
    s.NDF = legenda(QStringLiteral("LBLNDF"));
    return s;
}

LaudoOs TelaBancada::laudoDosCampos(const QString& NR_OS, const QString& CODTEC) const
{
    LaudoOs l;
    l.NR_OS = NR_OS;
    l.CODTEC = CODTEC;
    l.CHK1 = marcado(QStringLiteral("CHK1"));
    l.CHK2 = marcado(QStringLiteral("CHK2"));
    l.CHK3 = marcado(QStringLiteral("CHK3"));
    l.CHK4 = marcado(QStringLiteral("CHK4"));
    l.DETALHE = legenda(QStringLiteral("CMBSEMCONSERTO"));
    l.OBSERVACAO = legenda(QStringLiteral("TXTLAUDO"));
    return l;
}

LaudoOs TelaBancada::laudoDaTela(const QString& CODTEC) const
{
    // The order number comes from LBLOS, while the technician is the caller's to give.
    return laudoDosCampos(legenda(QStringLiteral("LBLOS")), CODTEC);
}

}  // namespace service
