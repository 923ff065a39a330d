// The remittance screen: its controls and its frame (start, identity, clearing, combos, the
// buttons and the pages of each action word, the process choice, the pop-up menu).

#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "remessa_ctrlepf.h"
#include "processo/ligacoes.h"
#include "platform/globais.h"
#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"

using namespace plataforma;
using namespace plataforma::ui;
using service::legendado;

namespace external_repair {

// The order of the calls matters: ligarEventos copies the control pointers into its tables, so
// criarControles must have filled them first. Nothing is loaded here; Form_Load does the opening.
CTRLEPROD_FRMCTRLEPF_REMESSA::CTRLEPROD_FRMCTRLEPF_REMESSA()
    : TelaProcessoCtrlepf(QStringLiteral("CTRLEPROD_FRMCTRLEPF_REMESSA"))
{
    setWindowTitle(QStringLiteral("CONTROLE DE REMESSA"));
    // Sizes and positions are given in the same layout units and turned into pixels by px. The
    // window is 9000 high and TABGERAL ends at 1500 + 6840 = 8340, so a taller page area eats into
    // the last 660 units.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::criarControles()
{
    // Each entry pairs the address of a member pointer with the control's name, so a new code
    // label needs both its member and its line here. These labels carry codes as text between the
    // steps of the screen rather than showing them to the user.
    criarOcultosDoProcesso({
        {&LBLMDADOS, "LBLMDADOS"},
        // party and dispatch codes
        {&LBLCRS, "LBLCRS"},
        {&LBLIDtRS, "LBLIDtRS"},
        {&LBLIDcRS, "LBLIDcRS"},
        {&LBLETIQUETA, "LBLETIQUETA"},
        {&LBLCMZ, "LBLCMZ"},
        {&LBLMATRIZ, "LBLMATRIZ"},
        {&LBLIDtCTRLS, "LBLIDtCTRLS"},
        {&LBLIDtEMB, "LBLIDtEMB"},
        {&LBLTTCM, "LBLTTCM"},
        {&LBLIDtCTRLEPF, "LBLIDtCTRLEPF"},
        {&LBLMODFRETE, "LBLMODFRETE"},
        {&LBLcFRETE, "LBLcFRETE"},
        // codes of the document and of the issuer
        {&LBLIDtOFE, "LBLIDtOFE"},
        {&LBLIDtRMX, "LBLIDtRMX"},
        {&LBLIDtPSS, "LBLIDtPSS"},
        {&LBLIDF_EM, "LBLIDF_EM"},
        {&LBLIDmDF, "LBLIDmDF"},
        {&LBLIDsitdf, "LBLIDsitdf"},
        {&LBLIDtPRNF, "LBLIDtPRNF"},
        {&LBLTLDF, "LBLTLDF"},
        {&LBLcMO, "LBLcMO"},
        {&LBLcRT, "LBLcRT"},
        {&LBLcTF, "LBLcTF"},
        {&LBLcMunFG, "LBLcMunFG"},
        {&LBLverProc, "LBLverProc"},
        {&LBLCUF, "LBLCUF"},
        {&LBLTFA_SN, "LBLTFA_SN"},
        {&LBLPARTCOD, "LBLPARTCOD"},
        {&LBLCVL4, "LBLCVL4"},
        {&LBLIDRMX, "LBLIDRMX"},
        {&LBLIDtransp, "LBLIDtransp"},
        {&LBLIDtENTREGA, "LBLIDtENTREGA"},
        {&LBLNR_ENVIO_DETALHE, "LBLNR_ENVIO_DETALHE"},
        {&LBLSPS_RMX, "LBLSPS_RMX"},
    });

    // process choice
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 11760, 1380), "SELECIONE A OPÇÃO");
    // CMBSEL is never hidden on its own in this code: it comes and goes with FRAOPCAO.
    // CMBTIPO_CTRLEPF beside it has its own switch, because only the INFORMAR step of the
    // remittance shows it.
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 330, FRAOPCAO);
    CMBTIPO_CTRLEPF = criar<Combo>("CMBTIPO_CTRLEPF", 4440, 300, 3000, 330, FRAOPCAO);
    // The help text ends at 120 + 7320 = 7440, just before the protocol box and the pending line,
    // which both start at 7560. MOSTRAR_OBJETOS resets this width with each state, so a change
    // here has to be repeated there.
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 720, 7320, 540, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    FRACONTROLE = legendado(criar<Moldura>("FRACONTROLE", 7560, 240, 4080, 660, FRAOPCAO), "RMX");
    LBLFALTA = criar<Rotulo>("LBLFALTA", 7560, 900, 4080, 420, FRAOPCAO);
    LBLFALTA->setWordWrap(true);
    LBLFALTA->setForeColor(255);
    // The box is a child of FRACONTROLE, so its position counts from that frame and it can be used
    // only while the frame is shown, which MOSTRAR_OBJETOS does for INFORMAR in the maintenance
    // procedure.
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 240, 3800, 300, FRACONTROLE);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1500, 11760, 6840);
    // The order of the captions fixes the page indexes 0 to 9 that the ABA_ constants address. A
    // caption inserted in the middle shifts the later pages, and frames would then land under the
    // wrong tab unless the constants move too.
    TABGERAL->criarAbas({"Resultado", "PreNota", "Emit/Dest", "Produto(s)", "Total Fiscal", "Financeiro", "Remessa",
                         "Transporte", "Dados AD", "Pesquisa"});
    // Needs the pages of TABGERAL to exist, since nearly every frame built there takes one of them
    // as its parent.
    criarPaginas();

    // Each entry gives the member, the control's name, the caption and, for some, a fourth text.
    // Which of these buttons can be seen is settled later by MOSTRAR_BOTOES, according to the
    // action word and the process.
    criarBarra({
        {&BTENVIO, "BTENVIO", "ENVIAR"},
        {&BTMOSTRARENVIO, "BTMOSTRARENVIO", "Mostrar Envio"},
        {&BTANULAR, "BTANULAR", "ANULAR"},
        {&BtConcluir, "BtConcluir", "Concluir", "SALVA OS DADOS DA REMESSA P/EMITIR A NOTA DE REMESSA"},
        {&BtAbortar, "BtAbortar", "ABORTAR"},
        {&BTESTORNAR, "BTESTORNAR", "Estornar", services::DICA_ESTORNAR},
        {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir", "REIMPRIMI O DOCUMENTO SELECIONADO"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BTSAIR, "BTSAIR", "&Sair"},
        {&BTAJUDA, "BTAJUDA", "AJUDA"},
    });

    // The menu is kept in the member for Form_MouseUp to open and in a local as the parent of the
    // two items below. Both items go to MNU_Click with the same identifier, so the action word in
    // the first argument is what tells them apart.
    ItemMenu* suspenso = MNU_CTRLSAIDA = menuSuspenso(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MENU"));
    menu(QStringLiteral("MNU_REIMPRIMIR"), QStringLiteral("REIMPRIMIR"), suspenso)->Click = [this] {
        MNU_Click("REIMPRIMIR", "Y-0454-00048", "MNU_REIMPRIMIR_Click");
    };
    menu(QStringLiteral("MNU_ESTORNAR"), QStringLiteral("ESTORNAR "), suspenso)->Click = [this] {
        MNU_Click("ESTORNAR", "Y-0454-00048", "MNU_ESTORNAR_Click");
    };
}

// Builds the pages in tab order and leaves visibility to MOSTRAR_OBJETOS. Several frames
// deliberately share one rectangle on the same page, such as FRAFISCAL with FRAENVIO, so the code
// that shows one of them must keep the other hidden.
void CTRLEPROD_FRMCTRLEPF_REMESSA::criarPaginas()
{
    // 0 the dispatches
    FRARESULTADO = legendado(criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_RESULTADO)),
                             "ENVIOS AGUARDANDO REMESSA");
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 300, 11280, 5880, FRARESULTADO);

    // 1 the pre-note
    TABPRENOTA = criar<Abas>("TABPRENOTA", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_PRENOTA));
    // These four inner pages are addressed by plain indexes 0 to 3, both in the frames below and
    // in the loop of MOSTRAR_OBJETOS that opens them. A fifth page needs that loop's bound raised
    // as well.
    TABPRENOTA->criarAbas({"Emissao ", "Prenota Fiscal", "RMX", "ArqLF"});
    FRAPRENOTA_EMISSAO = criar<Moldura>("FRAPRENOTA_EMISSAO", 60, 60, 11280, 5760, TABPRENOTA->pagina(0));
    {
        QWidget* f = FRAPRENOTA_EMISSAO;
        // the pre-note's number ("Novo" until the conclusion writes it), then its kind by its code
        // and name: the kind's code is no number of a pre-note
        LBLNR_FISCAL = campo(f, "LBLNR_FISCAL", "NR PRENOTA", 0, 0);
        LBLPRNF = campo(f, "LBLPRNF", "TIPO DE PRENOTA", 1, 0, 600);
        // The name shares column 1 with the kind's code: the code is 600 wide and the name is
        // shifted by 660, which leaves a gap of 60. The null caption avoids a second heading over
        // the same field.
        LBLNOME_PRENOTA = campo(f, "LBLNOME_PRENOTA", nullptr, 1, 0, 7440, 660);
        LBLCNOP = campo(f, "LBLCNOP", "CNOP", 0, 1);
        LBLNATUREZA_OPERACAO = campo(f, "LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO", 1, 1);
        LBLOFE = campo(f, "LBLOFE", "OFE", 0, 2);
        LBLOPERACAO_ESPECIFICA = campo(f, "LBLOPERACAO_ESPECIFICA", "OPERAÇÃO ESPECIFICA", 1, 2);
        // the operation's text is long ("2-REMESSA DE  MERCADORIA P/CONSERTO"): the line's last field
        // takes the room to the frame's end
        LBLTIPO_OFE = campo(f, "LBLTIPO_OFE", "TIPO DE OPERAÇÃO", 2, 2, 5280);
        LBLDT_LDF = campo(f, "LBLDT_LDF", "DATA LANÇAMENTO", 0, 3);
        LBLDT_VDF = campo(f, "LBLDT_VDF", "DATA VALIDADE", 1, 3);
        LBLLDF = campo(f, "LBLLDF", "LANÇAMENTO", 2, 3);
        LBLMOEDA = campo(f, "LBLMOEDA", "MOEDA", 0, 4);
        LBLCFMO = campo(f, "LBLCFMO", "FATOR", 1, 4);
        LBLNR_RMT = campo(f, "LBLNR_RMT", "REMESSA", 2, 4);
        FRADIVERGENTE =
            legendado(criar<Moldura>("FRADIVERGENTE", 120, 3360, 11000, 900, f), "NOME DO PRODUTO DIVERGENTE");
    }
    FRAPRENOTA_PRENOTAFISCAL = criar<Moldura>("FRAPRENOTA_PRENOTAFISCAL", 60, 60, 11280, 5760, TABPRENOTA->pagina(1));
    {
        QWidget* f = FRAPRENOTA_PRENOTAFISCAL;
        LBLModDocFiscal = campo(f, "LBLModDocFiscal", "MODELO", 0, 0);
        LBLSERIE = campo(f, "LBLSERIE", "SERIE", 1, 0);
        LBLSITUACAODOCFISCAL = campo(f, "LBLSITUACAODOCFISCAL", "SITUAÇÃO", 2, 0);
        LBLIDENTIFICA_EMITENTE = campo(f, "LBLIDENTIFICA_EMITENTE", "EMITENTE", 0, 1);
        LBLcPART = campo(f, "LBLcPART", "PARTICIPANTE", 1, 1);
    }
    FRAPRENOTA_RMX = criar<Moldura>("FRAPRENOTA_RMX", 60, 60, 11280, 5760, TABPRENOTA->pagina(2));
    {
        QWidget* f = FRAPRENOTA_RMX;
        LBLRMX = campo(f, "LBLRMX", "RMX", 0, 0);
        LBLTIPO_RMX = campo(f, "LBLTIPO_RMX", "TIPO RMX", 1, 0);
        // the protocol's kind is long ("31-RMX-CTRLE PRODUÇÃO-EMBALAGEM-EXPEDIÇÃO"): the line's last
        // field takes the room to the frame's end
        LBLTIPO_PROTOCOLO = campo(f, "LBLTIPO_PROTOCOLO", "PROTOCOLO", 2, 0, 5280);
        // the user's name, date and time: the line's one field takes two columns
        LBLFC_DT_HR_EM_RMX = campo(f, "LBLFC_DT_HR_EM_RMX", "EMITIDO POR  -DATA E HORA", 0, 1, 2 * LARGURA_COLUNA - 120);
        OPTNORMAL = legendado(criar<Opcao>("OPTNORMAL", 120, 1560, 3000, 300, f), "EMBALAGEM-NORMAL");
        OPTURGENTE = legendado(criar<Opcao>("OPTURGENTE", 3240, 1560, 3000, 300, f), "EMBALAGEM - URGENTE");
        OPTNORMAL->setValue(true);
        // The two plain captions of this block have no member because nothing changes them later.
        // Qt deletes them together with their parent frame.
        auto* entrega = new QLabel(QStringLiteral("TIPO DE ENTREGA"), f);
        entrega->setGeometry(px(120), px(1980), px(2760), px(240));
        CMBTIPO_ENTREGA = criar<Combo>("CMBTIPO_ENTREGA", 120, 2220, 4200, 330, f);
        auto* obs = new QLabel(QStringLiteral("OBSERVAÇÃO- maximo 255 caracteres"), f);
        obs->setGeometry(px(120), px(2640), px(4000), px(240));
        TXTOBS_EM = criar<CaixaTextoMultilinha>("TXTOBS_EM", 120, 2880, 11000, 900, f);
        // The limit repeats the 255 characters announced in the caption above the box, so the two
        // have to be changed together.
        TXTOBS_EM->setLimiteDigitacao(255);
    }
    FRAPRENOTA_ARQLF = criar<Moldura>("FRAPRENOTA_ARQLF", 60, 60, 11280, 5760, TABPRENOTA->pagina(3));

    // 2 issuer and recipient
    FRAEMITDEST = legendado(criar<Moldura>("FRAEMITDEST", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_EMITDEST)),
                            "EMITENTE / DESTINATARIO");
    {
        QWidget* f = FRAEMITDEST;
        LBLTPRS_EMITENTE = campo(f, "LBLTPRS_EMITENTE", "TIPO", 0, 0);
        LBLEMITENTE = campo(f, "LBLEMITENTE", "EMITENTE", 1, 0);
        LBLUF_Orig = campo(f, "LBLUF_Orig", "UF", 2, 0);
        LBLTPRS_DESTINATARIO = campo(f, "LBLTPRS_DESTINATARIO", "TIPO", 0, 1);
        LBLDESTINATARIO = campo(f, "LBLDESTINATARIO", "DESTINATARIO", 1, 1);
        LBLUF_Dest = campo(f, "LBLUF_Dest", "UF", 2, 1);
        LBLpPis = campo(f, "LBLpPis", "% PIS", 0, 2);
        LBLpCofins = campo(f, "LBLpCofins", "% COFINS", 1, 2);
        LBLIBM = campo(f, "LBLIBM", "CLIENTE ESPECIFICO", 2, 2);
    }

    // 3 products, 4 fiscal totals and the unit grid
    FRAPRODUTOS =
        legendado(criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_PRODUTOS)), "PRODUTOS");
    LBLITEMS = campo(FRAPRODUTOS, "LBLITEMS", "TOTAL DE ITEMS", 0, 0);
    LBLQTD_IPRNF = campo(FRAPRODUTOS, "LBLQTD_IPRNF", "QTDE ITEMS", 1, 0);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 900, 11280, 2100, FRAPRODUTOS);
    GRIDPEDIDO->setFixedCols(1);
    // This grid covers 3120 to 6120 of the frame, and FRAPRODUTOSEL, created after it, covers 4020
    // to 6120. When the detail frame is shown it therefore lies over the lower part of the grid;
    // MOSTRAR_OBJETOS starts with it hidden.
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 3120, 11280, 3000, FRAPRODUTOS);
    FRAPRODUTOSEL =
        legendado(criar<Moldura>("FRAPRODUTOSEL", 120, 4020, 11280, 2100, FRAPRODUTOS), "DETALHE DO ITEM SELECIONADO");
    FRAFISCAL = legendado(criar<Moldura>("FRAFISCAL", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_FISCAL)), "TOTAIS");
    // Takes the same rectangle and page as FRAFISCAL and is created later, so it would cover the
    // totals if both were visible. Its label LBLNR_ENVIO is used even while the frame is hidden:
    // MOSTRAR_OBJETOS writes the dispatch number there before each detail load.
    FRAENVIO = legendado(criar<Moldura>("FRAENVIO", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_FISCAL)), "ENVIO");
    {
        QWidget* f = FRAENVIO;
        LBLNR_ENVIO = campo(f, "LBLNR_ENVIO", "ENVIO:", 0, 0);
        LBLNOMEFORNECEDOR = campo(f, "LBLNOMEFORNECEDOR", "FORNECEDOR:", 1, 0);
        LBLTIPODEENVIO = campo(f, "LBLTIPODEENVIO", "TIPO DE ENVIO:", 2, 0);
        GRIDENVIO = criar<Grade>("GRIDENVIO", 120, 900, 11280, 5200, f);
    }

    // 5 finance
    TABFIN = criar<Abas>("TABFIN", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_FINANCEIRO));
    TABFIN->criarAbas({"CTRLEPF", "Valores"});
    FRAFIN_CTRLEPF = criar<Moldura>("FRAFIN_CTRLEPF", 60, 60, 11280, 5760, TABFIN->pagina(0));
    FRAFIN_VALORES = criar<Moldura>("FRAFIN_VALORES", 60, 60, 11280, 5760, TABFIN->pagina(1));

    // the pre-note totals: most on "Total Fiscal", freight, insurance, other costs, discount,
    // ICMS-ST and IPI on "Valores"
    {
        // One row describes one total: the control's name, its caption and whether it belongs on
        // the finance page. The labels get no member of their own and are found again by name, so
        // the spelling of the name counts.
        struct Total {
            const char* nome;
            const char* legenda;
            bool financeiro;
        };
        static const Total totais[] = {
            {"LBLvTotPROD", "TOTAL PRODUTOS", false},
            {"LBLvTotBCICMS", "BASE ICMS", false},
            {"LBLvTotICMS", "VALOR ICMS", false},
            {"LBLvTotBCIST", "BASE ICMS ST", false},
            {"LBLvTotICMSDESON", "ICMS DESONERADO", false},
            {"LBLvTotBCPIS", "BASE PIS", false},
            {"LBLvTotPIS", "VALOR PIS", false},
            {"LBLvTotPISST", "PIS ST", false},
            {"LBLvTotBCCOFINS", "BASE COFINS", false},
            {"LBLvTotCOFINS", "VALOR COFINS", false},
            {"LBLvTotCOFINSST", "COFINS ST", false},
            {"LBLvTotIIMPORT", "IMPOSTO IMPORTAÇÃO", false},
            {"LBLvTotABTTRIB", "ABATIMENTO TRIBUTOS", false},
            {"LBLvTotTRIB", "TOTAL TRIBUTOS", false},
            {"LBLvTotNF", "TOTAL DA NOTA", false},
            {"LBLvTotFRETE", "VALOR FRETE", true},
            {"LBLvTotSEGURO", "VALOR SEGURO", true},
            {"LBLvTotOUTROS", "OUTRAS DESPESAS", true},
            {"LBLvTotDESC", "DESCONTO", true},
            {"LBLvTotIST", "VALOR ICMS ST", true},
            {"LBLvTotIPI", "VALOR IPI", true},
        };
        // Each page has its own counter, so the table may mix the two kinds without leaving holes
        // in either layout.
        int fiscal = 0, financeiro = 0;
        for (const Total& t : totais) {
            // The reference picks the counter of the row's page, and the increment below advances
            // that one alone. Three fields go on a line: LBLvTotICMSDESON is the fifth fiscal
            // total, so n is 4 and it lands in column 1, row 1.
            int& n = t.financeiro ? financeiro : fiscal;
            campo(t.financeiro ? FRAFIN_VALORES : FRAFISCAL, t.nome, t.legenda, n % 3, n / 3);
            ++n;
        }
        // Takes the next free place after the finance totals. With six of them the counter stands
        // at 6, which gives column 0, row 2; a further finance total in the table moves this field
        // along by itself.
        LBLvRECEITA = campo(FRAFIN_VALORES, "LBLvRECEITA", "VALOR RECEITA", financeiro % 3, financeiro / 3);
        // Collects the labels in the order of CAMPOS_TOTAIS_PRENOTA, so position i of
        // rotulosTotais_ belongs to entry i of that table. findChild returns null when no label
        // bears the name, so a name changed in only one of the tables leaves a null entry here.
        for (const CampoTotal& c : CAMPOS_TOTAIS_PRENOTA())
            rotulosTotais_.push_back(findChild<Rotulo*>(QString::fromLatin1(c.rotulo)));
    }

    // 6 the remittance
    FRAREMESSA = legendado(criar<Moldura>("FRAREMESSA", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_REMESSA)), "REMESSA");
    GRIDREMESSA = criar<Grade>("GRIDREMESSA", 120, 300, 11280, 5880, FRAREMESSA);

    // 7 transport
    FRAEXIBIR_TRANSPORTE_CTRLS =
        criar<Moldura>("FRAEXIBIR_TRANSPORTE_CTRLS", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_TRANSPORTE));
    {
        QWidget* f = FRAEXIBIR_TRANSPORTE_CTRLS;
        LBLMODALIDADE_FRETE = campo(f, "LBLMODALIDADE_FRETE", "MODALIDADE DO FRETE", 0, 0);
        LBLNOME_FRETE = campo(f, "LBLNOME_FRETE", nullptr, 1, 0);
        // LBLNOME_FRETE was created without a caption, and this label over column 1 serves as its
        // heading. Being a member, it can be changed or hidden separately from the field.
        LBLMFRETE = criar<Rotulo>("LBLMFRETE", 120 + LARGURA_COLUNA, 240, 2760, 240, f);
        LBLMFRETE->setText(QStringLiteral("CONTA FRETE .:"));
        LBLTIPO_CTRLS = campo(f, "LBLTIPO_CTRLS", "TIPO DE CTRLS", 2, 0);
        LBLTIPO_EMB = campo(f, "LBLTIPO_EMB", "EMBALAGEM", 0, 1);
        LBLQTD_VOL = campo(f, "LBLQTD_VOL", "QTD VOL", 1, 1);
        // the carrier's name stands on the page, not in the carrier block: without transport
        // (freight mode 9) the block is hidden and the name reads "RETIRA NO LOCAL"
        LBLTRANSPORTADORA = campo(f, "LBLTRANSPORTADORA", "TRANSPORTADORA", 2, 1, 5280);
        FRATRANSPORTADORA = legendado(criar<Moldura>("FRATRANSPORTADORA", 120, 1500, 11000, 900, f), "TRANSPORTADORA");
        BTTRANSPORTE = legendado(criar<Botao>("BTTRANSPORTE", 7320, 240, 2000, 420, FRATRANSPORTADORA), "Transporte");
        // the carrier block: the carrier's code and the freight dialog that chooses it
        LBLcTP = criar<Rotulo>("LBLcTP", 120, 300, 1200, 300, FRATRANSPORTADORA);
        FRACOLETA = legendado(criar<Moldura>("FRACOLETA", 120, 2820, 11000, 900, f), "COLETA");
        LBLTIPO_COLETA = criar<Rotulo>("LBLTIPO_COLETA", 120, 300, 10000, 300, FRACOLETA);
        GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 3840, 11000, 2280, f);
    }

    // 8 additional data
    FRADADOSAD =
        legendado(criar<Moldura>("FRADADOSAD", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_DADOSAD)), "DADOS ADICIONAIS");

    // 9 search, party, information, reversal
    QWidget* pesquisa = TABGERAL->pagina(ABA_PESQUISA);
    FRAPESQUISA = legendado(criar<Moldura>("FRAPESQUISA", 60, 60, 11520, 1200, pesquisa), "PESQUISA");
    FRARAZAOSOCIAL = legendado(criar<Moldura>("FRARAZAOSOCIAL", 60, 1320, 11520, 1200, pesquisa), "RAZÃO SOCIAL");
    CMBTIPORAZAO = criar<Combo>("CMBTIPORAZAO", 120, 360, 2400, 330, FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL", 2640, 360, 8000, 330, FRARAZAOSOCIAL);
    // Lies exactly where FRARAZAOSOCIAL does: one offers the choice of the party, the other
    // displays the party, so they are meant to be seen in turn.
    FRAMOSTRARRS = legendado(criar<Moldura>("FRAMOSTRARRS", 60, 1320, 11520, 1200, pesquisa), "FORNECEDOR");
    LBLRAZAOSOCIAL = criar<Rotulo>("LBLRAZAOSOCIAL", 120, 300, 11000, 600, FRAMOSTRARRS);
    // Fills the page and would cover the search and party frames, so it is shown only in states
    // that leave those hidden.
    FRADADOS = legendado(criar<Moldura>("FRADADOS", 60, 60, 11520, 6300, pesquisa), "INFORMAÇÃO");
    criarEstornoDoProcesso(pesquisa, 60, 6300);
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::ligarEventos()
{
    using Tela = CTRLEPROD_FRMCTRLEPF_REMESSA;
    // Each pair ties a control to the method run by its Click event. The pointers are read at this
    // moment, so a control created afterwards would not be connected. Combos and a label are
    // listed beside the buttons, and code that sets a combo's text calls the handler itself where
    // it needs it.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_Click},
                     {CMBRAZAOSOCIAL, &Tela::CMBRAZAOSOCIAL_Click},
                     {LBLRAZAOSOCIAL, &Tela::LBLRAZAOSOCIAL_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {CMBTIPO_CTRLEPF, &Tela::CMBTIPO_CTRLEPF_Click},
                     {BTMOSTRARENVIO, &Tela::BTMOSTRARENVIO_Click},
                     {BTANULAR, &Tela::BTANULAR_Click},
                     {BTENVIO, &Tela::BTENVIO_Click},
                     {CMBTIPO_ENTREGA, &Tela::CMBTIPO_ENTREGA_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTTRANSPORTE, &Tela::BTTRANSPORTE_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click}});
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}});
    // the reason of a reversal is picked from its list only
}

// ---------------------------------------------------------------------------------------------
// Frame

void CTRLEPROD_FRMCTRLEPF_REMESSA::Form_Load()
{
    // The opening sequence is shared with the other process screens; this one adds only its own
    // step, the preparation of GRIDESPECIEVOL on the transport page.
    abrirTela("Y-0085-00000", "REMESSA CTRLEPF", [this] { AJUSTAR_GRIDESPECIEVOL(); });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::Form_MouseUp(int Button, int, int, int)
{
    // Button 2 is the right mouse button; other buttons are ignored, and so are the shift state
    // and the position.
    if (Button == 2) PopupMenu(MNU_CTRLSAIDA);
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::IDENTIFICAR_FORMULARIO()
{
    // The values are matched by position, so their order must not change. The last two are the
    // procedures this screen serves, the remittance and its maintenance, and most branches below
    // choose between them.
    identificarCtrlepf("Y-0085-00001", LBLMDADOS,
                       {CFS_REMESSA, "REMESSA CTRLEPF", "CTRLEPF-REMESSA", "CMER-REMESSA", PRC_REMESSA,
                        PRC_MANUTENCAO_REMESSA});
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::INICIAR_TELA()
{
    iniciarTela("Y-0085-00002");
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::LIMPAR_CAMPOS()
{
    // Only the user's choices are emptied: the process, the party and the number typed. The
    // party's code goes together with its name, so that no code is left behind for a name no
    // longer shown. The other labels keep their texts.
    trap("Y-0085-00003", "LIMPAR_CAMPOS", [this] {
        CMBSEL->setTextValue(QString());
        LBLCRS->clear();
        CMBRAZAOSOCIAL->setTextValue(QString());
        TXTNUMERO->clear();
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_COMBO()
{
    // The lists depend on the action word: INFORMAR fills the party and kind lists, SEL fills the
    // delivery and reason lists, and other words load nothing. LBLPSE must already hold the
    // process when SEL arrives.
    trap("Y-0085-00004", "CARREGAR_COMBO", [this] {
        using namespace services;
        if (acaoEh("INFORMAR")) {
            // Leaves only the lambda handed to trap. Maintenance works from a typed number and
            // needs neither of these lists.
            if (!remessa()) return;
            CMBTIPORAZAO->Clear();
            CMBTIPORAZAO->AddItem(QStringLiteral("FORNECEDOR"));
            CMBTIPORAZAO->setTextValue(QStringLiteral("FORNECEDOR"));
            // The party kind has a single choice and is set by code, so its handler is called by
            // hand, after the text is in place.
            CMBTIPORAZAO_Click();
            CARREGAR_COMBO_TABELA(*CMBTIPO_CTRLEPF, QStringLiteral("os_ctrlepf_idtipo"),
                                  QStringLiteral("tipo_ctrlepf"));
        } else if (acaoEh("SEL")) {
            CARREGAR_COMBO_TABELA(*CMBTIPO_ENTREGA, QStringLiteral("ztr_protocolo_envio_tipoentrega"),
                                  QStringLiteral("TIPO_ENTREGA"));
            // The reasons are filtered by the process code in LBLPSE, and they are needed only
            // when that process is the reversal.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ESTORNAR_REMESSA)
                CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                             QStringLiteral("PSE"), *LBLPSE);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_BOTOES()
{
    // Starts from exit and help alone and adds what the state allows. INICIAR adds nothing,
    // INFORMAR adds Cancelar, and SEL depends on the procedure and the process.
    trap("Y-0085-00005", "MOSTRAR_BOTOES", [this] {
        BTSAIR->setVisible(true);
        BTAJUDA->setVisible(true);
        // BTENVIO, BtConcluir, BTMOSTRARENVIO, BTANULAR and BTESTORNAR are not shown again in this
        // method. Code that wants one of them visible has to show it after this call, or it is
        // hidden again.
        for (Botao* b :
             {BTENVIO, BtConcluir, BTCANCELAR, BTMOSTRARENVIO, BTANULAR, BtAbortar, BTESTORNAR, BTREIMPRIMIR})
            b->setVisible(false);
        if (acaoEh("INICIAR")) return;
        if (acaoEh("SEL")) {
            if (remessa()) {
                // During the remittance's SEL step the way back is Abortar, and Cancelar stays
                // hidden.
                BtAbortar->setVisible(true);
            } else if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_REMESSA) {
                // Reprinting is offered for the two reprint processes only. With the reversal, for
                // example, this step shows Cancelar but not Reimprimir.
                BTREIMPRIMIR->setVisible(plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_REMESSA ||
                                         plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_ETIQUETAS);
                BTCANCELAR->setVisible(true);
            }
            // Without this return the general case below would also show Cancelar during the
            // remittance.
            return;
        }
        BTCANCELAR->setVisible(true);
        BTSAIR->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_OBJETOS()
{
    // Hides everything first and then opens what the action word needs, so nothing of the previous
    // state stays visible. The action word, LBLPRC and LBLPSE must be set before the call. In SEL
    // it also loads grids, so a repeated call loads them again.
    trap("Y-0085-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBTIPO_CTRLEPF, LBLAJUDA, FRACONTROLE})
            w->setVisible(false);
        // The label lies in FRAOPCAO, which is hidden at this point. Its own visibility is
        // remembered by Qt and takes effect once a branch below shows the frame.
        mostrarEscolhaPendente();
        TABGERAL->setVisible(true);
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        TABPRENOTA->setVisible(false);
        for (int i = 0; i < TABPRENOTA->Tabs(); ++i) TABPRENOTA->setTabVisible(i, false);
        TABFIN->setVisible(false);
        for (int i = 0; i < TABFIN->Tabs(); ++i) TABFIN->setTabVisible(i, false);
        // Hiding the tabs alone would not do: frames that share a page keep their own visibility,
        // and a leftover one would reappear over the right one when its page is opened again.
        for (QWidget* f : std::initializer_list<QWidget*>{FRARESULTADO,
                                                          FRAPRENOTA_EMISSAO,
                                                          FRADIVERGENTE,
                                                          FRAPRENOTA_PRENOTAFISCAL,
                                                          FRAPRENOTA_RMX,
                                                          FRAPRENOTA_ARQLF,
                                                          FRAEMITDEST,
                                                          FRAPRODUTOS,
                                                          FRAPRODUTOSEL,
                                                          FRAENVIO,
                                                          FRAFISCAL,
                                                          FRAFIN_CTRLEPF,
                                                          FRAFIN_VALORES,
                                                          FRAREMESSA,
                                                          FRAEXIBIR_TRANSPORTE_CTRLS,
                                                          FRATRANSPORTADORA,
                                                          FRACOLETA,
                                                          FRADADOSAD,
                                                          FRAPESQUISA,
                                                          FRARAZAOSOCIAL,
                                                          FRAMOSTRARRS,
                                                          FRAESTORNAR,
                                                          FRADADOS,
                                                          LBLcTP})
            f->setVisible(false);

        // the start's line has the process frame's whole width (neither the protocol box nor the
        // line of what is still open stands beside it then); the other states share the row
        LBLAJUDA->setGeometry(px(120), px(720), px(acaoEh("INICIAR") ? 11520 : 7320), px(540));
        if (acaoEh("INICIAR")) {
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            // The text of LBLOUTROFORM is passed on only in the maintenance procedure; otherwise
            // the help is built from an empty string.
            LBLAJUDA->setText(AJUDA_INICIAR_REMESSA(
                plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_REMESSA ? LBLOUTROFORM->text()
                                                                                         : QString()));
            TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Informação"));
            mostrarAba(TABGERAL, ABA_PESQUISA, {FRADADOS});
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (acaoEh("INFORMAR")) {
            if (remessa()) {
                FRAOPCAO->setVisible(true);
                LBLAJUDA->setVisible(true);
                LBLAJUDA->setText(QStringLiteral(
                    "Selecione os Envio ,Se desejar Utilize a ABA-PESQUISA ,Para Selecionar os Itens Desejado"));
                CMBTIPO_CTRLEPF->setVisible(true);
                AJUSTAR_GRIDENVIO();
                // The kind is preset for the user, and its handler is run directly so that the
                // preset has the same effect as a choice made by hand. GRIDENVIO is prepared
                // before that.
                CMBTIPO_CTRLEPF->setTextValue(QStringLiteral("TERCERIZAÇÃO"));
                CMBTIPO_CTRLEPF_Click();
                mostrarAba(TABGERAL, ABA_RESULTADO, {FRARESULTADO});
                mostrarAba(TABGERAL, ABA_PESQUISA, {FRAPESQUISA, FRARAZAOSOCIAL});
                TABGERAL->setTab(ABA_RESULTADO);
            } else if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_REMESSA) {
                FRAOPCAO->setVisible(true);
                FRACONTROLE->setVisible(true);
                LBLAJUDA->setVisible(true);
                LBLAJUDA->setText(AJUDA_INFORMAR_REMESSA(LBLPSE->text()));
                TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Informação"));
                mostrarAba(TABGERAL, ABA_PESQUISA, {FRADADOS});
                TABGERAL->setTab(ABA_PESQUISA);
            }
        } else if (acaoEh("SEL")) {
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(AJUDA_SEL_REMESSA(remessa() ? QString() : LBLPSE->text()));
            // The inner tab set is only a widget on this page. Its own tabs were hidden above, so
            // they have to be opened separately, and their frames too.
            mostrarAba(TABGERAL, ABA_PRENOTA, {TABPRENOTA});
            for (int i = 0; i < 4; ++i) TABPRENOTA->setTabVisible(i, true);
            for (QWidget* f : {FRAPRENOTA_EMISSAO, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_RMX, FRAPRENOTA_ARQLF})
                f->setVisible(true);
            TABPRENOTA->setTab(0);
            mostrarAba(TABGERAL, ABA_EMITDEST, {FRAEMITDEST});
            mostrarAba(TABGERAL, ABA_PRODUTOS, {FRAPRODUTOS});
            mostrarAba(TABGERAL, ABA_FISCAL, {FRAFISCAL});
            mostrarAba(TABGERAL, ABA_FINANCEIRO, {TABFIN, FRAFIN_CTRLEPF, FRAFIN_VALORES});
            TABFIN->setTabVisible(0, true);
            TABFIN->setTabVisible(1, true);
            mostrarAba(TABGERAL, ABA_REMESSA, {FRAREMESSA});
            if (remessa()) {
                // The remittance is put together from the dispatches ticked in GRIDDADOS, so those
                // ticks must still be there when SEL is shown. The product grids are loaded last,
                // after the details of all ticked dispatches.
                CARREGAR_GRIDREMESSA();
                AJUSTAR_GRIENVIO_DETALHE();
                // Row 0 is the heading, so the dispatches start at row 1. With rows 2 and 5
                // ticked, the details are loaded twice and LBLNR_ENVIO ends with the number from
                // row 5; with none ticked, it keeps its earlier text.
                for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
                    if (!marcado(r)) continue;
                    LBLNR_ENVIO->setText(envioDaLinha(r).NR_ENVIO);
                    CARREGAR_GRIDENVIO_DETALHE();
                }
                CARREGAR_GRIDRELDADOS();
                CARREGAR_GRIDPEDIDO();
            } else if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_REMESSA) {
                // Maintenance does not look at the ticked rows: this one call replaces the whole
                // series of loads above.
                CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
            }
            // Only the tab is opened here. Which transport frames appear depends on the freight,
            // so that choice is left to MOSTRAR_OBJETOS_TRANSPORTE.
            TABGERAL->setTabVisible(ABA_TRANSPORTE, true);
            MOSTRAR_OBJETOS_TRANSPORTE();
            mostrarAba(TABGERAL, ABA_DADOSAD, {FRADADOSAD});
            // A reversal opens on the page with its reason, while the document's pages remain
            // available for checking. The other processes open on the pre-note.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ESTORNAR_REMESSA) {
                TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Estornar"));
                mostrarAba(TABGERAL, ABA_PESQUISA, {FRAESTORNAR});
                TABGERAL->setTab(ABA_PESQUISA);
            } else {
                TABGERAL->setTab(ABA_PRENOTA);
            }
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::mostrarEscolhaPendente()
{
    // An empty text means that no choice is pending, and the label is then hidden. The result
    // depends on the procedure, the process and the action word, so this must run again whenever
    // one of them changes.
    LBLFALTA->setText(ESCOLHA_PENDENTE_REMESSA(LBLPRC->text(), LBLPSE->text(), acao()));
    LBLFALTA->setVisible(!LBLFALTA->text().isEmpty());
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBSEL_Click()
{
    // Choosing a process moves the screen on to the INFORMAR step; the shared escolherProcesso
    // does the work, with no extra entries from this screen.
    trap("Y-0085-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

}  // namespace external_repair
