// The technician bench's writers of a step: each takes the values of the bench's labels and
// fields into the record writer of bancada_registros and puts back into the labels what the
// later writers of the same step read (the next process, the new period's repair situation, the
// support request's number, the new production order, the minutes worked).

#include "KORVANTE_FRMTECNICO.h"

#include "bancada_registros.h"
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
    return b.CMBOPSERVICO->text();
}

// The option chosen of a group, by its stored value; "" when none is.
QString escolhida(std::initializer_list<std::pair<const ui::Opcao*, const char*>> opcoes)
{
    for (const auto& [opcao, valor] : opcoes)
        if (opcao->Value()) return QString::fromLatin1(valor);
    return {};
}

}  // namespace

static PosicaoOs posicao(const KORVANTE_FRMTECNICO& b)
{
    return PosicaoOs{b.LBLPROCESSO->text(), b.LBLOS->text(),    b.LBLSPS->text(),  b.LBLSPS_NEW->text(),
                     b.LBLCODTEC->text(),   b.LBLSITOS->text(), b.LBLSPROD->text()};
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO()
{
    trap("K-0088-004101", "GRAVAR_OS_ARQUIVO_POSICAO", [this] { service::GRAVAR_OS_ARQUIVO_POSICAO(posicao(*this)); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO_STP()
{
    trap("K-0088-04103", "GRAVAR_OS_ARQUIVO_POSICAO_STP",
         [this] { service::GRAVAR_OS_ARQUIVO_POSICAO_STP(posicao(*this)); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO_MASTER()
{
    trap("K-0088-40158", "GRAVAR_OS_ARQUIVO_POSICAO_MASTER",
         [this] { service::GRAVAR_OS_ARQUIVO_POSICAO_MASTER(LBLOSMASTER->text(), LBLSPS_NEW->text()); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE()
{
    trap("K-0088-04109", "GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE", [this] {
        HistoricoOs h = historicoDaTela();
        h.STP_VISIVEL = visivel(QStringLiteral("BTSTP"));
        service::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(h);
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0088-04110", "GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        if (acao() == QLatin1String("INICIO")) LBLSPR->setText(SPR_PERIODO_ABERTO.texto());
        const long long minutos = service::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(
            FichaTecnicaOs{acao(), LBLOS->text(), LBLCODTEC->text(), LBLSPR->text()});
        if (acao() != QLatin1String("INICIO")) MINUTOS_TRABALHADOS = minutos;
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_FICHAPRODUCAO()
{
    trap("K-0088-40171", "GRAVAR_OS_FICHAPRODUCAO", [this] { service::GRAVAR_OS_FICHAPRODUCAO(LBLOS->text()); });
}

void KORVANTE_FRMTECNICO::DEFINIR_VALORSERVICO()
{
    trap("K-0088-40172", "DEFINIR_VALORSERVICO", [this] {
        for (Decimal& v : VALORES_SERVICO) v = Decimal();
        LBLvPECAORCA->setText(texto::formatar(VALORES_SERVICO[0], QStringLiteral("##,##0.00")));
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_SERVICO()
{
    trap("K-0088-04108", "GRAVAR_OS_ARQUIVO_SERVICO", [this] {
        DEFINIR_VALORSERVICO();
        service::GRAVAR_OS_ARQUIVO_SERVICO(servicoDaTela(MINUTOS_TRABALHADOS));
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_INFOSERVICE()
{
    trap("K-0088-04131", "GRAVAR_OS_INFOSERVICE", [this] {
        service::GRAVAR_OS_INFOSERVICE(InfoServiceOs{tipoServico(*this), acao(), LBLSPS->text(), LBLSPR->text(),
                                                     LBLCCSP->text(), CMBSITUACAO->text(), LBLOS->text()});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_FLUXO_TRABALHO()
{
    trap("K-0088-04084", "GRAVAR_FLUXO_TRABALHO", [this] {
        FluxoOs f;
        f.PROCESSO = acao();
        f.NR_OS = LBLOS->text();
        f.SPS = LBLSPS->text();
        f.SPS_NEW = LBLSPS_NEW->text();
        f.CFS = LBLCFS->text();
        f.CS = LBLCS->text();
        f.CCSP = LBLCCSP->text();
        f.STS = LBLSTS->text();
        f.SITUACAO = CMBSITUACAO->text();
        LBLPSE->setText(QString::number(service::GRAVAR_FLUXO_TRABALHO(f)));
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_STEC_SUPORTE_TECNICO()
{
    trap("K-0088-40159", "GRAVAR_OS_STEC_SUPORTE_TECNICO", [this] {
        LBLNR_SupTec->setText(QString::number(
            service::GRAVAR_OS_STEC_SUPORTE_TECNICO(LBLOS->text(), LBLIDtSupTec->text(), TXTSUPORTE_TECNICO->text())));
    });
}

static OipOs oip(const KORVANTE_FRMTECNICO& b)
{
    return OipOs{b.LBLOS->text(),      b.LBLRMR->text(),       b.LBLCODPRODOIP->text(), b.TXTCTRLINTERNOOIP->text(),
                 b.LBLSPS_NEW->text(), b.TXTOBSDEFOIP->text(), b.CMBACAO->text()};
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_OIP()
{
    trap("K-0088-04503", "GRAVAR_OS_OIP",
         [this] { LBLOSOIP->setText(QString::number(service::GRAVAR_OS_OIP(oip(*this)))); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_ARQUIVO_POSICAO_OIP()
{
    trap("K-0088-40161", "GRAVAR_OS_ARQUIVO_POSICAO_OIP",
         [this] { service::GRAVAR_OS_ARQUIVO_POSICAO_OIP(oip(*this), LBLOSOIP->text().toLongLong()); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_REL_OIP()
{
    trap("K-0088-40161", "GRAVAR_OS_REL_OIP",
         [this] { service::GRAVAR_OS_REL_OIP(oip(*this), LBLOSOIP->text().toLongLong()); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS()
{
    trap("K-0088-04100", "GRAVAR_OS", [this] {
        // an order that waits for the repair of the OIP order it opened becomes that order's master
        if (acao() == QLatin1String("ATUAOSOIP"))
            service::GRAVAR_OS(QStringLiteral("GERAROIP"), LBLOS->text(), LBLOSOIP->text());
        else service::GRAVAR_OS(acao(), LBLOS->text(), LBLNR_OIP->text());
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_CTRLQ_ARQUIVO()
{
    trap("K-0088-40168", "GRAVAR_CTRLQ_ARQUIVO", [this] {
        service::GRAVAR_CTRLQ_ARQUIVO(CtrlqOs{LBLRMR->text(), LBLIDtRS->text(), LBLCRS->text(), LBLCMZ->text(),
                                              LBLOS->text(), LBLNR_NFE->text(), LBLDT_NFE->text()});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_DISPONIVEL()
{
    trap("K-0088-04127", "GRAVAR_OS_DISPONIVEL", [this] {
        const long long pse =
            services::BUSCAR_PSE_SAIDA_STATUS(plataforma::regras::inteiro(LBLSPS_NEW->text()).value_or(0));
        registros::GRAVAR_OS_DISPONIVEL({LBLOS->text(), LBLRMR->text(), LBLNR_NFE->text(), LBLDT_NFE->text(),
                                         LBLIDtRS->text(), LBLCRS->text(), LBLCMZ->text(), LBLCS->text(),
                                         LBLCCSP->text(), LBLCODPROD->text(), LBLPN_CLIENTE->text(),
                                         LBLCTRLINTERNO->text(), LBLSERIE->text(), LBLSITOS->text(), LBLDM->text(),
                                         LBLSITITEM->text(), QString(), QString::number(pse)});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_FISCAL_LFRELESTQVDA_OS()
{
    trap("K-0088-04019", "GRAVAR_FISCAL_LFRELESTQVDA_OS",
         [this] { service::GRAVAR_FISCAL_LFRELESTQVDA_OS(LBLOS->text(), LBLSPS_NEW->text()); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_BACKUP()
{
    trap("K-0088-04111", "GRAVAR_OS_BACKUP", [this] {
        service::GRAVAR_OS_BACKUP(
            BackupOs{LBLOS->text(), LBLSPS->text(), CMBSITUACAO->text(), TXTOBS_CONCLUIR->text()});
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_LAUDOTECNICO()
{
    trap("K-0088-04504", "GRAVAR_OS_LAUDOTECNICO",
         [this] { service::GRAVAR_OS_LAUDOTECNICO(laudoDaTela(LBLCODTEC->text())); });
}

void KORVANTE_FRMTECNICO::GRAVAR_OS_FICHACLIENTE()
{
    trap("K-0088-40173", "GRAVAR_OS_FICHACLIENTE", [this] {
        FichaClienteOs f;
        f.NR_OS = LBLOS->text();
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
