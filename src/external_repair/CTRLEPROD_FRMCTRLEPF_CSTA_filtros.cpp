// The external-repair query: the date filter, the supplier, client and type pickers, the code
// filters and the lists.

#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "filtro_tela_ctrlepf.h"

#include "receiving/filtros_rmr.h"

#include "core/consultas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// ---------------------------------------------------------------------------------------------
// Date filter

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFILTRO_Click()
{
    trap("Y-0301-00008", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->Text().isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        CMBDATA->Clear();
        for (const char* forma : {"DIA/MES/ANO", "MES/ANO", "PERIODO"}) CMBDATA->AddItem(QString::fromLatin1(forma));
        CMBDATA->setTextValue(QString());  // no form picked: no date condition
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBDATA_Click()
{
    trap("Y-0301-00006", "CMBDATA_Click", [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        BTPESQUISAR->show();
        const receiving::ModoData* modo = receiving::MODO_DATA(CMBDATA->Text());
        if (!modo) return;
        if (!modo->mascara) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) {
                w->show();
                w->setEnabled(true);
            }
            for (MascaraEdicao* m : {MSKDATAINICIO, MSKDATAFIM}) m->setMaskValue(QStringLiteral("##/##/####"));
            SetFocus(MSKDATAINICIO);
            return;
        }
        LBLMDATA->setText(QString::fromLatin1(modo->legenda));
        LBLMDATA->show();
        MSKDATA->setMaskValue(QString::fromLatin1(modo->mascara));
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        SetFocus(MSKDATA);
    });
}

// Both lists are picked, never typed.
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFILTRO_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00009", "CMBFILTRO_KeyPress", [&] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00007", "CMBDATA_KeyPress(", [&] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CONSISTE_TEMPO()
{
    trap("Y-0301-00038", "CONSISTE_TEMPO", [this] {
        const receiving::CampoTempo campo = receiving::CONSISTE_TEMPO(
            {CMBFILTRO->Text(), CMBDATA->Text(), MSKDATA->Text(), MSKDATAINICIO->Text(), MSKDATAFIM->Text()});
        switch (campo) {
        case receiving::CampoTempo::Filtro: SetFocus(CMBFILTRO); break;
        case receiving::CampoTempo::Data: SetFocus(MSKDATA); break;
        case receiving::CampoTempo::Inicio: SetFocus(MSKDATAINICIO); break;
        case receiving::CampoTempo::Fim: SetFocus(MSKDATAFIM); break;
        case receiving::CampoTempo::Nenhum: break;
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00064", "MSKDATAINICIO_KeyPress", [&] {
        if (KeyAscii == 13) {
            ATUALIZAR_PESQUISA();
            SetFocus(MSKDATAFIM);
            return;
        }
        if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Supplier, client and type

void CTRLEPROD_FRMCTRLEPF_CSTA::mostrarParte(Rotulo* nome, Moldura* escolha, Moldura* escolhida)
{
    if (nome->text().isEmpty()) return;
    escolha->hide();
    escolhida->show();
    BTCANCELAR->show();
    nome->setFontSize(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(nome->text().size()));
}

void CTRLEPROD_FRMCTRLEPF_CSTA::escolherFilial(LadoParte lado, Rotulo* codigo, Rotulo* nome)
{
    for (Rotulo* r : {LBLFILIAL_CRS, LBLFILIAL_TIPO, LBLFILIAL_NOME}) r->clear();
    G_PROCESSO = LBLPROCESSO->text();
    abrirDialogo(*this, "SIS_SUBFRMFILIAL", lado);
    if (LBLFILIAL_TIPO->text() != QLatin1String("FILIAL") || LBLFILIAL_CRS->text().isEmpty()) return;
    codigo->setText(LBLFILIAL_CRS->text());
    nome->setText(LBLFILIAL_NOME->text());
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFORNECEDOR_Click()
{
    trap("Y-0301-00019", "CMBFORNECEDOR_Click", [this] {
        if (CMBFORNECEDOR->Text().isEmpty()) {
            SetFocus(CMBFORNECEDOR);
            return;
        }
        const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO("FORNECEDOR", CMBFORNECEDOR->Text());
        if (p.encontrada) {
            LBLcFor->setText(p.CRS);
            LBLIDcRSFOR->setText(p.IDcRS);
            if (!p.CMZ_nulo) LBLCMZFOR->setText(p.CMZ);
            LBLMATRIZ_FOR->setText(p.RAZAO_SOCIAL);
            LBLFORNECEDOR->setText(p.RAZAO_SOCIAL);
        }
        if (LBLIDcRSFOR->text() == QLatin1String("3")) escolherFilial(LadoParte::Fornecedor, LBLcFor, LBLFORNECEDOR);
        if (LBLFORNECEDOR->text().isEmpty()) return;
        mostrarParte(LBLFORNECEDOR, FRARAZAOSOCIAL, FRAMOSTRARRS);
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBCLIENTE_Click()
{
    trap("Y-0301-00033", "CMBCLIENTE_Click", [this] {
        if (CMBCLIENTE->Text().isEmpty()) {
            SetFocus(CMBCLIENTE);
            return;
        }
        const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO("CLIENTE", CMBCLIENTE->Text());
        if (p.encontrada) {
            LBLCRS->setText(p.CRS);
            LBLIDcRS->setText(p.IDcRS);
            if (!p.CMZ_nulo) LBLCMZ->setText(p.CMZ);
            LBLMATRIZ->setText(p.RAZAO_SOCIAL);
            LBLCLIENTE->setText(p.RAZAO_SOCIAL);
        }
        if (LBLIDcRS->text() == QLatin1String("3")) escolherFilial(LadoParte::Cliente, LBLCRS, LBLCLIENTE);
        if (LBLCLIENTE->text().isEmpty()) return;
        mostrarParte(LBLCLIENTE, FRACLIENTE, FRACLIENTE_SEL);
        BTPESQUISAR->show();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLFORNECEDOR_Click()
{
    trap("Y-0301-00022", "LBLFORNECEDOR_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLcFor->clear();
        LBLFORNECEDOR->clear();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLCLIENTE_Click()
{
    trap("Y-0301-00021", "LBLCLIENTE_Click ", [this] {
        FRACLIENTE_SEL->hide();
        FRACLIENTE->show();
        LBLCRS->clear();
        LBLCLIENTE->clear();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMIDtCTRLEPF_Click()
{
    trap("Y-0301-00020", "LBLMIDtCTRLEPF_Click  ", [this] {
        LBLIDtCTRLEPF->clear();
        CMBTIPO_CTRLEPF->setTextValue(QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Code filters (the type, the supplier account, the service account and the repair position store
// no error code of their own)

void CTRLEPROD_FRMCTRLEPF_CSTA::codigoDoCombo(Combo* combo, Rotulo* codigo, const char* tabela, const char* texto,
                                              const char* coluna)
{
    codigo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(combo->Text(), QString::fromLatin1(tabela),
                                                                  QString::fromLatin1(texto),
                                                                  QString::fromLatin1(coluna))));
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBTIPO_CTRLEPF_Click()
{
    trap({}, {}, [this] {
        if (CMBTIPO_CTRLEPF->Text().isEmpty()) return;
        codigoDoCombo(CMBTIPO_CTRLEPF, LBLIDtCTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF", "IDtCTRLEPF");
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBCONTA_SERFOR_Click()
{
    trap({}, {}, [this] {
        if (CMBCONTA_SERFOR->Text().isEmpty()) return;
        codigoDoCombo(CMBCONTA_SERFOR, LBLcCSF, "os_ctrlepf_ztrccsf", "CONTA_SERFOR", "cCSF");
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBPOSICAO_REPARO_Click()
{
    trap({}, {}, [this] {
        if (CMBPOSICAO_REPARO->Text().isEmpty()) return;
        codigoDoCombo(CMBPOSICAO_REPARO, LBLsREP, "os_ctrlepf_ztrposreparo", "POSICAO_REPARO", "sRep");
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBNOME_CCSP_Click()
{
    trap({}, {}, [this] {
        if (CMBNOME_CCSP->Text().isEmpty()) return;
        codigoDoCombo(CMBNOME_CCSP, LBLCCSP, "OSZTR_CONTA", "NOME_CCSP", "CCSP");
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBSTATUS_Click()
{
    trap("Y-0301-00045", "CMBSTATUS_Click", [this] {
        if (CMBSTATUS->Text().isEmpty()) return;
        codigoDoCombo(CMBSTATUS, LBLSPS, "ztr_status_ctrlepf", "STATUS", "SPS");
        ATUALIZAR_PESQUISA();
    });
}

// The sector is kept as a code of the screen; "TODOS" is no sector.
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBSETOR_Click()
{
    trap("Y-0301-00073", "CMBSETOR_Click", [this] {
        if (CMBSETOR->Text().isEmpty()) return;
        if (CMBSETOR->Text() == QLatin1String("TODOS")) cSetor.reset();
        else
            cSetor = core::BUSCAR_CODIGO_POR_TEXTO(CMBSETOR->Text(), "sis_rs_empresa_diretoria_depto_setor",
                                                   "NOME_SETOR", "cSetor");
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Lists

FiltroConsultaCtrlepf CTRLEPROD_FRMCTRLEPF_CSTA::filtro() const
{
    FiltroConsultaCtrlepf f = FILTRO_DA_TELA_CTRLEPF(*this);
    f.cSetor = cSetor;
    return f;
}

void CTRLEPROD_FRMCTRLEPF_CSTA::AJUSTAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0301-00035", "AJUSTAR_GRIDPDCIA_CTRLEPF", [this] {
        itens = 0;
        LBLITENSELECIONADOS->hide();
        BTIMPRESSAO->hide();
        const auto colunas = LEIAUTE_CTRLEPF(ListaCtrlepf::Pendencia);
        services::grade::iniciarLayout(*GRIDDADOS, static_cast<int>(colunas.size()));
        services::grade::disporColunas(*GRIDDADOS, colunas, false);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::semResultado()
{
    BTIMPRESSAO->hide();
    BTEXCEL->hide();
    LBLITENSELECIONADOS->hide();
    AJUSTAR_GRIDPDCIA_CTRLEPF();
    TABGERAL->setTabVisible(ABA_RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0301-00034", "'CARREGAR_GRIDPDCIA_CTRLEPF", [this] {
        AJUSTAR_GRIDPDCIA_CTRLEPF();
        const ResultadoListaCtrlepf lista = LISTAR_CTRLEPF(ListaCtrlepf::Pendencia, filtro(), HOJE_CONSULTA_CTRLEPF());
        GRIDDADOS->setRows(1);
        if (lista.linhas.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                     EXCLAMACAO | OK_SOMENTE, QStringLiteral("ATENÇÃO"));
            semResultado();
            return;
        }
        GRIDDADOS->setRows(1 + static_cast<int>(lista.linhas.size()));
        for (const QStringList& celulas : lista.linhas) {
            const int linha = static_cast<int>(++itens);
            for (int c = 0; c < celulas.size(); ++c) GRIDDADOS->setTextMatrix(linha, c, celulas[c]);
        }
        GRIDDADOS->setRow(1);
        GRIDDADOS->setCol(0);  // the list is seen from its first column
        // a kind without its printed list offers no print
        BTIMPRESSAO->setVisible(listasImpressas.count(LBLcREL->text()) > 0);
        BTEXCEL->show();
        BTPESQUISAR->hide();
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(itens));
        LBLITENSELECIONADOS->show();
        TABGERAL->setTabVisible(ABA_RESULTADO, true);
        FRARESULTADO->show();
        GRIDDADOS->show();
        TABGERAL->setTab(ABA_RESULTADO);
    });
}

// The list of the report kinds 132 and 133 comes with its own work.
void CTRLEPROD_FRMCTRLEPF_CSTA::AJUSTAR_GRIDGERAL_CTRLEPF() {}

void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_GRIDPGERAL_CTRLEPF() {}

}  // namespace external_repair
