#include "TelaDetalheNfse.h"
#include "sem_acao.h"
#include "rotulos_nfe.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

TelaDetalheNfse::TelaDetalheNfse(const QString& nome, Abertura abertura) : TelaDetalheFiscal(nome, std::move(abertura))
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL"));
    setFixedSize(px(12000), px(9000));
}

QString TelaDetalheNfse::daBusca(const char* rotulo)
{
    const Form* busca = Registro::porNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    return busca ? busca->legenda(QString::fromLatin1(rotulo)) : QString();
}

void TelaDetalheNfse::criarMoldura(const QStringList& paginas, int paginaDestinatario, bool terceiro)
{
    // --- the command buttons
    botaoComando(BTDANFE, "BTDANFE", 120, "Nota Fiscal", "IMPRIMI A NOTA FISCAL DE SERVIÇO");
    botaoComando(BTXML, "BTXML", 1200, "&XML", "GERA O ARQUIVO XML DA NOTA FISCAL");
    botaoComando(BTPDF, "BTPDF", 2280, "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL");
    botaoComando(BTCANCELAR, "BTCANCELAR", 9720, "&Cancelar", "");
    botaoComando(BtSair, "BtSair", 10800, "&Sair", "");
    GRIDDADOS = criarOculto<Grade>("GRIDDADOS");

    // --- the status frame and the state labels
    quadroStatus({{&LBLFORMULARIO, "LBLFORMULARIO"},
                  {&LBLCFS, "LBLCFS"},
                  {&LBLPRC, "LBLPRC"},
                  {&LBLPSE, "LBLPSE"},
                  {&LBLPROCESSO, "LBLPROCESSO"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, LP, AP);
    TABGERAL->criarAbas(paginas);

    // --- page 0: the invoice on its own strip
    TABNOTASERV = criar<Abas>("TABNOTASERV", 60, 60, LF, AF + 60, TABGERAL->pagina(0));
    TABNOTASERV->criarAbas(
        {QStringLiteral("NFSe"), QStringLiteral("Descrição do Serviço"), QStringLiteral("VL.Serviço")});
    auto* nfse = moldura("FRANOTASERV_NFSe", TABNOTASERV->pagina(0), 60, 60, LN, AN, "");
    campos(nfse, 120,
           {{"LBLNR_NFSe", "NOTA SERVIÇO"},
            {"LBLDT_NFSe", "DATA NFSe"},
            {"LBLSERIE", "SERIE"},
            {"LBLRPS", "RPS"},
            {"CMBTIPO_RPS", "TIPO DE RPS"}},
           5);
    campos(nfse, 780, {{"CMBNATUREZANFSE", "CODIGO DO SERVIÇO / ATIVIDADE"}}, 1);
    if (terceiro) campos(nfse, 1440, {{"CMBRETER_FONTE", "Retenção de Impostos :"}}, 3);
    ocultos(nfse, {"LBLIDtRPS", "LBLcNopServ"});
    auto* obra = moldura("FRACONSTRUCAO_CIVIL", nfse, 120, 2160, LN - 240, 1380, "CONSTRUÇÃO CIVIL");
    campos(obra, 300,
           {{"CMBOBRA_CADE", "Lista de Obras Cadastradas"}, {"CMBARTE", "Código A.R.T:"}, {"CMBOBRA", "Código Obra:"}});
    ocultos(obra, {"LBLcListObra", "LBLCOBRA", "LBLcARTE"});

    auto* desc = moldura("FRANOTASERV_DESCRICAO", TABNOTASERV->pagina(1), 60, 60, LN, AN, "Descrição do Serviço");
    auto* md = criar<Rotulo>("LBLMDESCRICAO_SERVICO", 120, 300, 4000, 240, desc);
    md->setText(QStringLiteral("DESCRIÇÃO DO SERVIÇO"));
    TXTDESCRICAO_SERVICO = criar<CaixaTextoMultilinha>("TXTDESCRICAO_SERVICO", 120, 600, LN - 240, AN - 720, desc);
    TXTDESCRICAO_SERVICO->setReadOnly(true);

    auto* valores = moldura("FRANOTASERVICO", TABNOTASERV->pagina(2), 60, 60, LN, AN,
                            "DETALHAMENTO DE VALORES -PRESTADOR DE SERVIÇO");
    campos(valores, 300,
           {{"LBLvSERVICO", "VALOR DO SERVIÇO"},
            {"LBLvTotRetCSLL", "CSSL"},
            {"LBLpCSLL", "%pCSLL"},
            {"LBLvTotRetPis", "PIS/PASEP"},
            {"LBLpPis", "%PIS"},
            {"LBLvTotRetCofins", "COFINS"},
            {"LBLpCofins", "%COFINS"},
            {"LBLvRETENCAOFEDERAL", "( - ) Retençoes Federais"},
            {"LBLvTotDescInCond", "( - ) Desconto Incondicionado"},
            {"LBLvTotDescCond", "( - ) Desconto Condicionado"},
            {"LBLvTotISSRet", "( - ) ISS Retido"},
            {"LBLvLIQUIDO", "(= )Valor Liquido "},
            {"LBLvTotBC_IRRF", "BASE CALCULO IRRF"},
            {"LBLvTotIRRF", "IMPOSTO RETIDO IRRF"},
            {"LBLvTotBC_RetPrev", "BASE CALCULO INSS"},
            {"LBLvTotRetPrev", "INSS -PREVIDENCIA"},
            {"LBLvTotBC_Iss", "Base Calculo Iss .:"},
            {"LBLpISS", "Aliquota Iss .:"},
            {"LBLvTotIss", "Valor do  Iss  .:"}},
           4);
    ocultos(valores, {"LBLvTotPIS", "LBLvTotCOFINS", "LBLvTotCSLL"});
    if (terceiro) {
        campos(valores, 3000, {{"LBLpIRPJ", "%IRPJ"}, {"LBLpINSS", "%INSS"}}, 4);
        ocultos(valores, {"LBLcRT"});
        auto* sim = criar<Opcao>("OPTISS_SIM", 120, 3780, 2400, 270, valores);
        sim->setText(QStringLiteral("ISS-RETER"));
        auto* nao = criar<Opcao>("OPTISS_NAO", 2760, 3780, 2400, 270, valores);
        nao->setText(QStringLiteral("ISS-NÃO RETER"));
    }

    // --- the issuer and addressee
    auto* dest = moldura("FRADESTINATARIO", TABGERAL->pagina(paginaDestinatario), 60, 60, LF, AF, "");
    partesDaNota(dest, LF, "EMITENTE ", BTEMITENTE, BTDESTINATARIO, 3000);
    // the parties' details are not shown from these screens
    semAcaoNestaVersao({BTEMITENTE, BTDESTINATARIO});
    auto* codigos = moldura("FRACODIGOS_RS", dest, 960, 4080, 6000, 900, "");
    campos(codigos, 120, {{"LBLIDtRS", "TIPO"}, {"LBLCRS", "CODIGO"}, {"LBLCMZ", "CMZ"}});

    CMBTIPO_RPS = controleComo<Combo>(QStringLiteral("CMBTIPO_RPS"));
    CMBNATUREZANFSE = controleComo<Combo>(QStringLiteral("CMBNATUREZANFSE"));
}

}  // namespace fiscal_detail
