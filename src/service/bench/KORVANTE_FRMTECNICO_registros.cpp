// The technician bench's writers of a step: each takes the bench's state (the step's word in it)
// and its fields into the record writer of bancada_registros and puts back into the state what
// the later writers of the same step read (the next process, the new period's repair situation,
// the support request's number, the new production order, the minutes worked).

#include "KORVANTE_FRMTECNICO.h"

#include "bancada_registros.h"
#include "service/codigos.h"
#include "service/comum/disponivel_os.h"

#include "services/consultas_gerais.h"

#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;

namespace service {

namespace {

// The kind of order the bench searches: the combo's text.
QString tipoServico(const KORVANTE_FRMTECNICO& b)
{
    // The text goes out as the combo shows it, with no code behind it, so a reworded entry changes
    // what GRAVAR_OS_INFOSERVICE passes on.
    return b.CMBOPSERVICO->text();
}

// The option chosen of a group, by its stored value; "" when none is.
QString escolhida(std::initializer_list<std::pair<const ui::Opcao*, const char*>> opcoes)
{
    // List order decides: the first option that is on wins and the rest are not looked at. With
    // OPTCOBRASIM off and OPTCOBRANAO on, DEFI becomes "NAO".
    for (const auto& [opcao, valor] : opcoes)
        if (opcao->Value()) return QString::fromLatin1(valor);
    return {};
}

}  // namespace

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO()
{
    trap("K-0088-004101", "GRAVAR_OS_ARQUIVO_POSICAO",
         [this] { service::GRAVAR_OS_ARQUIVO_POSICAO(POSICAO_DO_ESTADO(estado_)); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO_STP()
{
    trap("K-0088-04103", "GRAVAR_OS_ARQUIVO_POSICAO_STP",
         [this] { service::GRAVAR_OS_ARQUIVO_POSICAO_STP(POSICAO_DO_ESTADO(estado_)); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO_MASTER(const QString& SPS)
{
    // The order written is the one in OSMASTER, not the NR_OS on the bench, and its status is the
    // caller's SPS rather than one held in the state.
    trap("K-0088-40158", "GRAVAR_OS_ARQUIVO_POSICAO_MASTER",
         [this, &SPS] { service::GRAVAR_OS_ARQUIVO_POSICAO_MASTER(estado_.OSMASTER, SPS); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE()
{
    trap("K-0088-04109", "GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE", [this] {
        // The visibility of BTSTP is read at the moment of writing, so showing or hiding that
        // button earlier in the step changes what the history builder receives.
        service::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(HISTORICO_DO_ESTADO(estado_, visivel(QStringLiteral("BTSTP"))));
    });
}

// The action word splits this writer: INICIO marks the period open before the write, while any
// other word keeps the minutes the write returns, which GRAVAR_OS_ARQUIVO_SERVICO later puts in
// its record.
void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0088-04110", "GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        EstadoBancada& e = estado_;
        const bool inicio = e.acao == QLatin1String("INICIO");
        if (inicio) {
            // This has to come before the write, because the record below takes its SPR text from
            // the state; set afterwards, the record would carry the former SPR.
            e.SPR = SPR_PERIODO_ABERTO;
            mostrarEstado();
        }
        const long long minutos = service::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(
            FichaTecnicaOs{e.acao, e.NR_OS, e.CODTEC, e.SPR.texto()});
        // On INICIO the returned figure is dropped and MINUTOS_TRABALHADOS keeps what it held.
        if (!inicio) MINUTOS_TRABALHADOS = minutos;
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_FICHAPRODUCAO()
{
    trap("K-0088-40171", "GRAVAR_OS_FICHAPRODUCAO", [this] { service::GRAVAR_OS_FICHAPRODUCAO(estado_.NR_OS); });
}

void KORVANTE_FRMTECNICO::DEFINIR_VALORSERVICO()
{
    trap("K-0088-40172", "DEFINIR_VALORSERVICO", [this] {
        // The loop variable is a reference, so the stored values themselves go to zero.
        // GRAVAR_OS_ARQUIVO_SERVICO calls this method first, so amounts put there earlier do not
        // outlive that write.
        for (Decimal& v : VALORES_SERVICO) v = Decimal();
        LBLvPECAORCA->setText(texto::formatar(VALORES_SERVICO[0], QStringLiteral("##,##0.00")));
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_SERVICO()
{
    trap("K-0088-04108", "GRAVAR_OS_ARQUIVO_SERVICO", [this] {
        DEFINIR_VALORSERVICO();
        // The total time is whatever MINUTOS_TRABALHADOS holds now, so the technical sheet's
        // writer must already have run for the finishing word; otherwise an earlier figure is
        // recorded.
        ServicoOs s = servicoDosCampos(MINUTOS_TRABALHADOS);
        // servicoDosCampos fills just the defect kind, the two texts and the minutes. The order
        // number and the three codes are added here from the state; without them the record would
        // not say which order it belongs to.
        s.NR_OS = estado_.NR_OS;
        s.STS = estado_.STS.texto();
        s.CTR = estado_.CTR;
        s.NDF = estado_.NDF;
        service::GRAVAR_OS_ARQUIVO_SERVICO(s);
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_INFOSERVICE()
{
    trap("K-0088-04131", "GRAVAR_OS_INFOSERVICE", [this] {
        // Codes come from the state, but the service kind and the situation are the texts on the
        // screen at this moment.
        const EstadoBancada& e = estado_;
        service::GRAVAR_OS_INFOSERVICE(InfoServiceOs{tipoServico(*this), e.acao, e.SPS.texto(), e.SPR.texto(),
                                                     e.CCSP.texto(), CMBSITUACAO->text(), e.NR_OS});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_FLUXO_TRABALHO()
{
    trap("K-0088-04084", "GRAVAR_FLUXO_TRABALHO", [this] {
        EstadoBancada& e = estado_;
        FluxoOs f;
        f.PROCESSO = e.acao;
        f.NR_OS = e.NR_OS;
        // The current and the next status both travel in the record, so SPS_NEW must be decided
        // before this writer is called.
        f.SPS = e.SPS.texto();
        f.SPS_NEW = e.SPS_NEW.texto();
        f.CFS = CFS_BANCADA.texto();
        f.CS = e.CS.texto();
        f.CCSP = e.CCSP.texto();
        f.STS = e.STS.texto();
        f.SITUACAO = CMBSITUACAO->text();
        // The number returned becomes the state's PSE, and it is stored before mostrarEstado is
        // called so that the display step already finds the new process.
        e.PSE = plataforma::Processo{service::GRAVAR_FLUXO_TRABALHO(f)};
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_STEC_SUPORTE_TECNICO()
{
    trap("K-0088-40159", "GRAVAR_OS_STEC_SUPORTE_TECNICO", [this] {
        // The returned number is kept as text and replaces any earlier NR_SupTec in the state.
        estado_.NR_SupTec = QString::number(
            service::GRAVAR_OS_STEC_SUPORTE_TECNICO(estado_.NR_OS, estado_.IDtSupTec, TXTSUPORTE_TECNICO->text()));
        mostrarEstado();
    });
}

// The three OIP writers below build their record here, so they agree on its values as long as
// neither the state nor the fields change between them.
static OipOs oip(const KORVANTE_FRMTECNICO& b)
{
    const EstadoBancada& e = b.estado();
    // The values are matched to the record by position, so their order must follow the fields of
    // OipOs. SPS_NEW is among them and has to be decided beforehand.
    return OipOs{
        e.NR_OS,          e.RMR, e.CODPRODOIP, b.TXTCTRLINTERNOOIP->text(), e.SPS_NEW.texto(), b.TXTOBSDEFOIP->text(),
        b.CMBACAO->text()};
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_OIP()
{
    trap("K-0088-04503", "GRAVAR_OS_OIP", [this] {
        // This runs ahead of the other two OIP writers and of GRAVAR_OS for ATUAOSOIP, since they
        // all take the new order's number from OSOIP.
        estado_.OSOIP = QString::number(service::GRAVAR_OS_OIP(oip(*this)));
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO_OIP()
{
    trap("K-0088-40161", "GRAVAR_OS_ARQUIVO_POSICAO_OIP", [this] {
        // OSOIP is held as text: "1234" is passed as 1234, and a text that gives no integer is
        // passed as 0.
        service::GRAVAR_OS_ARQUIVO_POSICAO_OIP(oip(*this), plataforma::regras::inteiro(estado_.OSOIP).value_or(0));
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_REL_OIP()
{
    trap("K-0088-40161", "GRAVAR_OS_REL_OIP", [this] {
        service::GRAVAR_OS_REL_OIP(oip(*this), plataforma::regras::inteiro(estado_.OSOIP).value_or(0));
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS()
{
    trap("K-0088-04100", "GRAVAR_OS", [this] {
        // ATUAOSOIP is sent on as GERAROIP with the number in OSOIP; other action words go
        // unchanged, paired with NR_OIP.
        const EstadoBancada& e = estado_;
        // an order that waits for the repair of the OIP order it opened becomes that order's master
        if (e.acao == QLatin1String("ATUAOSOIP")) service::GRAVAR_OS(QStringLiteral("GERAROIP"), e.NR_OS, e.OSOIP);
        else service::GRAVAR_OS(e.acao, e.NR_OS, e.NR_OIP);
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_CTRLQ_ARQUIVO()
{
    trap("K-0088-40168", "GRAVAR_CTRLQ_ARQUIVO", [this] {
        const EstadoBancada& e = estado_;
        service::GRAVAR_CTRLQ_ARQUIVO(CtrlqOs{e.RMR, e.IDtRS, e.CRS, e.CMZ, e.NR_OS, e.NR_NFE, e.DT_NFE});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_DISPONIVEL()
{
    trap("K-0088-04127", "GRAVAR_OS_DISPONIVEL", [this] {
        const EstadoBancada& e = estado_;
        // The process is looked up from the new status and goes into this record alone; the
        // state's PSE is left as it was.
        const long long pse = e.SPS_NEW.entregarA(services::BUSCAR_PSE_SAIDA_STATUS);
        // These values are also matched by position, and many are plain texts, so two swapped
        // neighbours could still compile and land in each other's field.
        registros::GRAVAR_OS_DISPONIVEL({e.NR_OS, e.RMR, e.NR_NFE, e.DT_NFE, e.IDtRS, e.CRS, e.CMZ, e.CS.texto(),
                                         e.CCSP.texto(), e.CODPROD, e.PN_CLIENTE, e.CTRLINTERNO, e.SERIE, e.SITOS, e.DM,
                                         e.SIT_ITEM, QString(), QString::number(pse)});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_FISCAL_LFRELESTQVDA_OS()
{
    trap("K-0088-04019", "GRAVAR_FISCAL_LFRELESTQVDA_OS",
         [this] { service::GRAVAR_FISCAL_LFRELESTQVDA_OS(estado_.NR_OS, estado_.SPS_NEW.texto()); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_BACKUP()
{
    trap("K-0088-04111", "GRAVAR_OS_BACKUP", [this] {
        // The backup takes the current status, SPS, whereas the fiscal writer above takes SPS_NEW.
        service::GRAVAR_OS_BACKUP(
            BackupOs{estado_.NR_OS, estado_.SPS.texto(), CMBSITUACAO->text(), TXTOBS_CONCLUIR->text()});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_LAUDOTECNICO()
{
    trap("K-0088-04504", "GRAVAR_OS_LAUDOTECNICO",
         [this] { service::GRAVAR_OS_LAUDOTECNICO(laudoDosCampos(estado_.NR_OS, estado_.CODTEC)); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_FICHACLIENTE()
{
    trap("K-0088-40173", "GRAVAR_OS_FICHACLIENTE", [this] {
        FichaClienteOs f;
        f.NR_OS = estado_.NR_OS;
        // The quoted words are the stored values, independent of the captions on screen: with just
        // OPTTPPROD_MICRO on, TPPROD is "MICRO"; with none on it stays empty.
        f.TPPROD =
            escolhida({{OPTTPPROD_ATM, "ATM"}, {OPTTPPROD_IMPRESSORA, "IMPRESSORA"}, {OPTTPPROD_MICRO, "MICRO"}});
        f.DEFI = escolhida({{OPTCOBRASIM, "SIM"}, {OPTCOBRANAO, "NAO"}});
        f.NR_CHDO = TXTNR_CHDO->text();
        f.SERIE_EQPTO = TXTSERIE_EQPTO->text();
        f.TEC_MATR = TXTTEC_MATR->text();
        f.DATA = MSKCOBRADATA->text();
        f.USO_REP = escolhida({{OPTCOBRAREPARADO, "REPARADO"},
                               {OPTCOBRASREPARO, "SEMREPARO"},
                               {OPTCOBRASDEFEITO, "SEMDEFEITO"},
                               {OPTCOBRACONDICIONAL, "CONDICIONAL"},
                               {OPTCOBRAOUTROS, "OUTROS"}});
        service::GRAVAR_OS_FICHACLIENTE(f);
    });
}

}  // namespace service
