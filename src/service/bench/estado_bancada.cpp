/*
 * Moves the bench's values between the loaded order, the state and the inputs of the rules and
 * writers. TOMAR_OS fills the state from an order and resets its master; TOMAR_MESTRE may then
 * fill the master in. For a step, ENTRADA_DE_STATUS builds the rule's input, TOMAR_DECISAO stores
 * the answer, and the remaining functions copy the state into the records for checks and writers.
 * Since those copies are made at the call, a decision has to be taken in before ESCRITOR_DO_ESTADO
 * or POSICAO_DO_ESTADO is called.
 */
#include "estado_bancada.h"

#include "service/codigos.h"

namespace service {

namespace {

// Only an absent value is replaced by the default; a text that is present but empty stays empty.
QString ou(const std::optional<QString>& v, const char* padrao = "")
{
    return v ? *v : QString::fromUtf8(padrao);
}

}  // namespace

void TOMAR_OS(EstadoBancada& e, const OsBancada& os, const QString& CODTEC)
{
    e.CODTEC = CODTEC;
    e.NR_OS = ou(os.NR_OS);
    e.RMR = ou(os.RMR);
    e.CODPROD = ou(os.CODPROD);
    e.PN_CLIENTE = ou(os.PN_CLIENTE);
    e.PM = ou(os.PM, "NÃO");
    e.CTRLINTERNO = ou(os.CTRL_INTERNO);
    e.SERIE = ou(os.SERIE_PECA);
    e.CCSP = os.CCSP ? plataforma::CodigoLido<plataforma::Conta>(plataforma::Conta{*os.CCSP})
                     : plataforma::CodigoLido<plataforma::Conta>();
    e.NOME_CCSP = os.CCSP ? ou(os.NOME_CCSP) : QString();
    e.CS = plataforma::Servico::lido(ou(os.CS));
    e.DM = ou(os.DM);
    e.SIT_ITEM = ou(os.SIT_ITEM);
    // a stock product has no customer: no party
    const bool estoque = os.CCSP == CCSP_ESTOQUE.valor();
    // An order without an account is not stock, as an empty optional equals no value: its missing
    // IDtRS and CRS become "0", while a stock product gets empty texts.
    e.IDtRS = estoque ? QString() : ou(os.IDtRS, "0");
    e.CRS = estoque ? QString() : ou(os.CRS, "0");
    e.CMZ = estoque ? QString() : ou(os.CMZ);
    e.NR_NFE = ou(os.NR_NFE);
    e.DT_NFE = ou(os.DT_NFE);
    e.IDtOpFiscal = ou(os.IDtOpFiscal, "0");
    e.SPROD = ou(os.S_PROD);
    e.SITOS = ou(os.SIT_OS);
    e.SPS = plataforma::Status::lido(ou(os.SPS));
    // a step left "unchanged" by the status rule keeps this order's own status
    e.SPS_NEW = e.SPS;
    e.STS = plataforma::SituacaoServico::lido(ou(os.STS));
    e.CTR = ou(os.CTR);
    e.NDF = ou(os.NDF);
    e.IBM = ou(os.IBM, "N");
    e.COBRA = ou(os.ZUZIV, "N");
    e.PN_DIVERGE = ou(os.PN_DIVERGE);
    // the divergent part is looked up by the screen, once it knows the item diverges
    e.CODPROD_DIV.clear();
    // Drops the master of the previous order, which would otherwise stay in the state.
    TOMAR_MESTRE(e, std::nullopt);
}

void TOMAR_MESTRE(EstadoBancada& e, const std::optional<OsMestre>& mestre)
{
    e.OSMASTER = mestre ? ou(mestre->NR_OS, "0") : QStringLiteral("0");
    // No master gives the code 0, but a master whose status is Null gives "no value", which equals
    // no code, not even 0.
    e.SPS_MASTER = mestre ? plataforma::Status::lido(ou(mestre->SPS)) : plataforma::Status{0};
}

EntradaStatusBancada ENTRADA_DE_STATUS(const EstadoBancada& e, const QString& palavra,
                                       const EscolhasStatusBancada& escolhas)
{
    EntradaStatusBancada r;
    r.PROCESSO = palavra;
    r.CS = e.CS;
    r.CCSP = e.CCSP;
    r.SPS = e.SPS;
    r.STS = e.STS;
    r.SPR = e.SPR;
    r.SIT_ITEM = e.SIT_ITEM;
    r.SITUACAO = escolhas.SITUACAO;
    r.STP_VISIVEL = escolhas.STP_VISIVEL;
    r.CTRLQ = escolhas.CTRLQ;
    r.NOME_CCSP = e.NOME_CCSP;
    // the finishing page lists the account's situations: none there, none to choose
    r.SEM_SITUACOES = palavra == QLatin1String("FINALIZAR") && escolhas.SEM_SITUACOES_LISTADAS;
    return r;
}

void TOMAR_DECISAO(EstadoBancada& e, const DecisaoStatusBancada& d)
{
    // A refused step brings no SPS_NEW, so the state keeps the one it had; right after a load that
    // is the order's own status.
    if (d.SPS_NEW) e.SPS_NEW = plataforma::Status{*d.SPS_NEW};
    if (d.SITOS) e.SITOS = QString::number(*d.SITOS);
    if (d.SPROD) e.SPROD = QString::number(*d.SPROD);
}

EntradaFinalizacao FINALIZACAO_DO_ESTADO(const EstadoBancada& e)
{
    // the fields keep their names: each is the state's field of the same name
    return {e.SPS, e.STS, e.SPR, e.CS, plataforma::CodigoLido<plataforma::Codigo>{"CTR"}.ler(e.CTR)};
}

EntradaEscritor ESCRITOR_DO_ESTADO(const EstadoBancada& e)
{
    // The values go in by position. SPS_MASTER and SPS_NEW are of the same type, so swapping them
    // would still compile.
    return {e.CS, e.SPR, e.STS, e.SPS_MASTER, e.CCSP, e.SPS_NEW};
}

QString PRODUTO_DA_FICHA(const EstadoBancada& e)
{
    // CODPROD_DIV is empty from the load until the screen looks the part up; a divergent item
    // checked before that finds no repair sheet.
    return e.SIT_ITEM == QLatin1String("DIVERGENTE") ? e.CODPROD_DIV : e.CODPROD;
}

EntradaOrdemProducao ORDEM_PRODUCAO_DO_ESTADO(const EstadoBancada& e)
{
    EntradaOrdemProducao op;
    op.STS = e.STS;
    op.RMR = e.RMR;
    op.IDtOpFiscal = e.IDtOpFiscal;
    op.CODPROD = e.CODPROD;
    op.CCSP = e.CCSP;
    // The production order is searched by the order's own product and the repair sheet by this
    // one, so the two differ for a divergent item.
    op.CODPROD_FICHA = PRODUTO_DA_FICHA(e);
    op.NR_OS = e.NR_OS;
    return op;
}

PosicaoOs POSICAO_DO_ESTADO(const EstadoBancada& e)
{
    return PosicaoOs{e.acao, e.NR_OS, e.SPS.texto(), e.SPS_NEW.texto(), e.CODTEC, e.SITOS, e.SPROD};
}

HistoricoOs HISTORICO_DO_ESTADO(const EstadoBancada& e, bool STP_VISIVEL)
{
    HistoricoOs h;
    h.PROCESSO = e.acao;
    h.NR_OS = e.NR_OS;
    h.CCSP = e.CCSP.texto();
    h.SPS = e.SPS.texto();
    h.STS = e.STS.texto();
    h.CTR = e.CTR;
    h.PSE = e.PSE.texto();
    h.STP_VISIVEL = STP_VISIVEL;
    return h;
}

}  // namespace service
